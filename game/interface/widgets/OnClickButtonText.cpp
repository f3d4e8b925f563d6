/*
 * Moves a label and an image by the same distance, down on press and up on release, through one
 * shared helper that ignores a missing or non-interactable button.
 */
#include "game/interface/widgets/OnClickButtonText.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Component::UI {

void OnClickButtonText::Down() {
    Shift(-span);
}

void OnClickButtonText::Up() {
    Shift(span);
}

void OnClickButtonText::Shift(float dy) {
    if (!button || !button->interactable()) {
        return;
    }
    // Either reference may be unset; a null takes its place and is skipped. The shift is relative:
    // with span 1.5, y = 10 goes to 8.5 and back to 10.
    for (platform::Transform* moved :
         {text ? &text->transform() : nullptr, image ? &image->transform() : nullptr}) {
        if (moved != nullptr) {
            moved->set_localPosition(moved->localPosition() + platform::Vector3(0.0f, dy, 0.0f));
        }
    }
}

void OnClickButtonText::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("text", text);
    visitor.Field("image", image);
    visitor.Field("button", button);
    visitor.Field("span", span);
}

}  // namespace TALMERIX::Component::UI
