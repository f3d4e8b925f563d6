/*
 * Accepts a raycast only where the screen point falls on the mask's own object.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/RectTransformUtility.h"

namespace platform {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    return RectTransformUtility::ObjectContainsScreenPoint(gameObject(), screenPoint);
}

}  // namespace platform
