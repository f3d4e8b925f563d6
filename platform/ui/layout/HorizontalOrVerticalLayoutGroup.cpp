/*
 * Lays out children in two steps per axis: CalcAlongAxis totals what they ask for, then
 * SetChildrenAlongAxis divides the real size among them. The second step reads the totals stored
 * by the first, so the calculation must come first on each axis. Along the row or column sizes add
 * up; across it the largest child decides. Both steps take child sizes from GetChildSizes, which
 * keeps the totals and the placement in agreement.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes;
    if (controls(axis)) {
        const LayoutUtility::Sizes said = LayoutUtility::GetSizes(child.gameObject(), axis);
        sizes.min = said.min;
        sizes.preferred = said.preferred;
        sizes.flexible = said.flexible;
    } else {
        // A child the group doesn't control has one fixed size, so minimum and preferred are equal
        // and squeezing can't change it.
        sizes.min = sizes.preferred = child.sizeDelta()[axis];
    }
    if (expands(axis)) {
        // Force expand raises the share to at least 1; a child asking for 3 keeps 3.
        sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
    }
    return sizes;
}

const std::vector<RectTransform*>& HorizontalOrVerticalLayoutGroup::orderedChildren() {
    std::vector<RectTransform*>& children = rectChildren();
    if (reverseArrangement_) {
        // Reversing in place is sound because rectChildren() refills the list at each call;
        // otherwise every second call would undo it.
        std::reverse(children.begin(), children.end());
    }
    return children;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    const std::vector<RectTransform*>& children = orderedChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (across(axis)) {
            // Padding is added to each child before comparing, so the result is the largest child
            // plus one padding.
            totalMin = Mathf::Max(sizes.min + padding, totalMin);
            totalPreferred = Mathf::Max(sizes.preferred + padding, totalPreferred);
            totalFlexible = Mathf::Max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    if (!across(axis) && !children.empty()) {
        // The loop added a spacing after every child, one too many. Three children of 100 with
        // spacing 10 and padding 20 come to 350, less 10 is 340. Without children none was added.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below the minimum, which the interpolation in
    // SetChildrenAlongAxis relies on.
    SetLayoutInputForAxis(totalMin, Mathf::Max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, int axis, float position,
                                            float size) const {
    if (controls(axis)) {
        SetChildAlongAxis(child, axis, position, size);
        return;
    }
    // An uncontrolled child keeps its size and is aligned within its cell: 60 wide in a cell of
    // 100 at alignment 0.5, it moves by 20.
    const float offsetInCell = (size - child.sizeDelta()[axis]) * GetAlignmentOnAxis(axis);
    SetChildAlongAxis(child, axis, position + offsetInCell);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const std::vector<RectTransform*>& children = orderedChildren();
    if (across(axis)) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // With size 200 and padding 20, inner is 180. A child preferring 100 gets 100, or 180
            // if flexible; a minimum above 180 wins and the child overflows.
            const float required =
                Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            Place(*child, axis, GetStartOffset(axis, required), required);
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0.0f) {
        if (totalFlexible(axis) == 0.0f) {
            // No child takes the spare room, so the whole run is aligned as a block. The padding
            // is taken off because the total includes it.
            position = GetStartOffset(axis, totalPreferred(axis) - padding);
        } else {
            // Room per unit of flexibility: a surplus of 60 over shares 1 and 2 gives 20, so the
            // children grow by 20 and 40.
            flexibleMultiplier = surplus / totalFlexible(axis);
        }
    }
    const float range = totalPreferred(axis) - totalMin(axis);
    // How far children get from minimum to preferred: totals 100 and 300 in a size of 200 give
    // 0.5. Below the total minimum it stays 0 and the children overflow. The range is zero when
    // both totals are equal, hence the guard.
    const float minMaxLerp = range != 0.0f ? Mathf::Clamp01((size - totalMin(axis)) / range) : 0.0f;
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minMaxLerp) + sizes.flexible * flexibleMultiplier;
        Place(*child, axis, position, childSize);
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its full share.
        position += childSize + spacing_;
    }
}

// A setting that affects placement has to be added here as well as in Serialize, or the snapshot
// can't reflect a change to it.
void HorizontalOrVerticalLayoutGroup::AddSettings(LayoutSnapshot& into) const {
    LayoutGroup::AddSettings(into);
    into.Add(isVertical_);
    into.Add(spacing_);
    into.Add(childForceExpandWidth_);
    into.Add(childForceExpandHeight_);
    into.Add(childControlWidth_);
    into.Add(childControlHeight_);
    into.Add(reverseArrangement_);
}

// isVertical_ is left out because the constructor of the derived class fixes it.
void HorizontalOrVerticalLayoutGroup::Serialize(FieldVisitor& visitor) {
    LayoutGroup::Serialize(visitor);
    visitor.Field("spacing", spacing_);
    visitor.Field("childForceExpandWidth", childForceExpandWidth_);
    visitor.Field("childForceExpandHeight", childForceExpandHeight_);
    visitor.Field("childControlWidth", childControlWidth_);
    visitor.Field("childControlHeight", childControlHeight_);
    visitor.Field("reverseArrangement", reverseArrangement_);
}

}  // namespace platform
