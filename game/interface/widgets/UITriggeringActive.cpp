/*
 * Switches a button and the tint of its images together. A request made while the object is
 * inactive in the hierarchy waits in pending_, and OnEnable carries it out; otherwise Apply runs
 * at once.
 */
#include "game/interface/widgets/UITriggeringActive.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Component::UI {

void UITriggeringActive::Awake() {
    for (platform::Image* image : gameObject().GetComponentsInChildren<platform::Image>(true)) {
        images.emplace_back(image);
    }
}

void UITriggeringActive::ActivateDeActive(bool on) {
    if (!gameObject().activeInHierarchy()) {
        // Only the latest request is kept: off and then on while hidden applies just on.
        pending_ = on;
        return;
    }
    Apply(on);
}

void UITriggeringActive::OnEnable() {
    if (pending_) {
        Apply(*pending_);
        // Cleared once applied, so a later enable does not repeat an old request.
        pending_.reset();
    }
}

void UITriggeringActive::Apply(bool on) {
    if (button) {
        button->set_interactable(on);
    }
    for (const auto& image : images) {
        if (image) {
            image->set_color(on ? platform::Color::white() : deactiveColor);
        }
    }
}

void UITriggeringActive::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("button", button);
    visitor.Field("deactiveColor", deactiveColor);
}

}  // namespace TALMERIX::Component::UI
