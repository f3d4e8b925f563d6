/*
 * Tests a pointer position in the rectangle's own space against the padded area; without a
 * RectTransform or a local point, every hit is refused.
 */
#include "platform/ui/widgets/RectMask2D.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/RectTransformUtility.h"

namespace platform {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    Vector2 local;
    if (rect == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) {
        return false;
    }
    const Rect area = rect->rect();
    // Width loses both the left and right padding: an area from 0 to 100 with paddings 10 and 20
    // clips to 10 through 80.
    const Rect clip(area.x + padding_.x, area.y + padding_.y, area.width - padding_.x - padding_.z,
                    area.height - padding_.y - padding_.w);
    return clip.Contains(local);
}

void RectMask2D::Serialize(FieldVisitor& visitor) {
    visitor.Field("padding", padding_);
}

}  // namespace platform
