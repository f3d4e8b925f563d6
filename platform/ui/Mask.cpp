/*
 * Accepts a raycast only where the screen point falls on the mask's own object, and passes
 * showMaskGraphic_ to field visitors.
 */
#include "platform/ui/Mask.h"

#include "platform/core/FieldIO.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    return RectTransformUtility::ObjectContainsScreenPoint(gameObject(), screenPoint);
}

void Mask::Serialize(FieldVisitor& visitor) {
    visitor.Field("showMaskGraphic", showMaskGraphic_);
}

}  // namespace platform
