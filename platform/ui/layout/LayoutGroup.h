#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutSnapshot.h"
#include "platform/ui/layout/RectOffset.h"
#include "platform/ui/text/TextAnchor.h"

namespace platform {

class RectTransform;

// The base of layout groups: padding, where the children sit when they do not fill the area, the
// children it places, and the sizes it works out for its own object. Layouts rebuild each frame after
// LateUpdate's game code has run (from the topmost layout of a tree), or at once through LayoutRebuilder.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    // Space kept free inside the edges.
    const RectOffset& padding() const { return padding_; }
    void set_padding(const RectOffset& padding) { padding_ = padding; }
    // Where children sit in the space they leave free.
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    void LateUpdate() override;
    void Serialize(FieldVisitor& visitor) override;
    void AddSettings(LayoutSnapshot& into) const override;

protected:
    // The active children with a rectangle that take part in the layout, in sibling order; the list is
    // the group's own, refilled at each call.
    std::vector<RectTransform*>& rectChildren();
    RectTransform& rectTransform();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Left or top padding plus the share of the free space the alignment puts before the children.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    // 0, 0.5 or 1: how far along the free space the alignment puts the children.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the left or top edge, at `size` or keeping its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::vector<RectTransform*> rectChildren_;
    // The tree as the last rebuild from here left it, while that rebuild changed nothing.
    LayoutSnapshot settled_;
};

}  // namespace platform
