/*
 * Gives layout groups their shared groundwork: gathering the children to place, keeping the totals
 * worked out per axis, and turning padding and alignment into a start offset. Totals stored
 * through SetLayoutInputForAxis come back out of the size getters, so a layout above reads them as
 * this object's own sizes. LateUpdate offers the tree for a rebuild each frame.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutCast.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

void LayoutGroup::LateUpdate() {
    LayoutRebuilder::RebuildIfRoot(*this, settled_);
}

std::vector<RectTransform*>& LayoutGroup::rectChildren() {
    rectChildren_.clear();
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        RectTransform* rect = LayoutCast<RectTransform>::First(object);
        if (rect != nullptr && object.activeInHierarchy() && !LayoutUtility::IgnoresLayout(object)) {
            rectChildren_.push_back(rect);
        }
    }
    return rectChildren_;
}

RectTransform& LayoutGroup::rectTransform() {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// With a width of 200, padding of 10 on both sides and children needing 100, the surplus is 80, so
// centred children start at 10 + 80 * 0.5 = 50. Children that need more than there is make the
// surplus negative, and any alignment but the first then starts them before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Takes the anchor as a cell of a 3 by 3 grid counted row by row: 5 is column 2, row 1, giving 1
// across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

// A derived group whose placing reads more than this must add it too, or a change there leaves the
// snapshots equal and the tree is passed over.
void LayoutGroup::AddSettings(LayoutSnapshot& into) const {
    into.Add(padding_.left);
    into.Add(padding_.right);
    into.Add(padding_.top);
    into.Add(padding_.bottom);
    into.Add(static_cast<int>(childAlignment_));
}

void LayoutGroup::Serialize(FieldVisitor& visitor) {
    visitor.Field("padding", padding_);
    visitor.Field("childAlignment", childAlignment_);
}

}  // namespace platform
