/*
 * Swaps the object's local scale between two fixed values as the pointer enters and leaves. Start
 * must have taken the transform; until then both events do nothing.
 */
#include "game/interface/widgets/OnClickButtonScale.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Component::UI {

void OnClickButtonScale::Start() {
    _transform = &transform();
}

void OnClickButtonScale::OnPointerEnter(platform::PointerEventData& /*eventData*/) {
    if (_transform) {
        _transform->set_localScale(onClickScale);
    }
}

void OnClickButtonScale::OnPointerExit(platform::PointerEventData& /*eventData*/) {
    if (_transform) {
        // Leaving sets a scale of one, not a remembered one, so the object's resting scale is
        // taken to be 1.
        _transform->set_localScale(platform::Vector3::one());
    }
}

void OnClickButtonScale::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("onClickScale", onClickScale);
}

}  // namespace TALMERIX::Component::UI
