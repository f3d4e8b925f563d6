#include "platform/ui/widgets/RectMask2D.h"

#include "platform/ui/layout/RectTransformUtility.h"

namespace platform {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    return RectTransformUtility::ObjectContainsScreenPoint(gameObject(), screenPoint);
}

}  // namespace platform
