/*
 * Passes a pointer click on to the onClick event, but only while the control takes input.
 */
#include "platform/ui/widgets/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (TakesInput()) {
        onClick_.Invoke();
    }
}

void Button::Serialize(FieldVisitor& visitor) {
    Selectable::Serialize(visitor);
    visitor.Field("onClick", onClick_);
}

}  // namespace platform
