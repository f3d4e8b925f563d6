/*
 * Tracks press and hover for derived controls and decides whether they take input. Hover is
 * recorded even while input is refused, but a press is not.
 */
#include "platform/ui/widgets/Selectable.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

bool Selectable::IsInteractable() const {
    // Asked afresh on each call, so a change in a canvas group counts at once.
    return interactable_ && CanvasGroup::Combined(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    // Decided at the moment of the press; turning the control off later leaves the flag set until
    // the pointer comes up.
    pointerDown_ = TakesInput();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
}

void Selectable::Serialize(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable_);
    visitor.Field("targetGraphic", targetGraphic_);
}

}  // namespace platform
