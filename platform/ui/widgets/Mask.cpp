/*
 * Tests a pointer position against this object through RectTransformUtility; whether the masking
 * graphic is drawn plays no part in the answer.
 */
#include "platform/ui/widgets/Mask.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/layout/RectTransformUtility.h"

namespace platform {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    return RectTransformUtility::ObjectContainsScreenPoint(gameObject(), screenPoint);
}

void Mask::Serialize(FieldVisitor& visitor) {
    visitor.Field("showMaskGraphic", showMaskGraphic_);
}

}  // namespace platform
