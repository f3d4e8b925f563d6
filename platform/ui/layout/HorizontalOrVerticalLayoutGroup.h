#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace platform {

// Children in a row or a column, with spacing; the group may size them (control) and spread spare room
// over them (force expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Space between neighbours.
    float spacing() const { return spacing_; }
    void set_spacing(float spacing) { spacing_ = spacing; }
    // Children count as flexible along that axis while set.
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void set_childForceExpandWidth(bool value) { childForceExpandWidth_ = value; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void set_childForceExpandHeight(bool value) { childForceExpandHeight_ = value; }
    // The group sets the children's size along that axis while set; otherwise it keeps theirs.
    bool childControlWidth() const { return childControlWidth_; }
    void set_childControlWidth(bool value) { childControlWidth_ = value; }
    bool childControlHeight() const { return childControlHeight_; }
    void set_childControlHeight(bool value) { childControlHeight_ = value; }
    // Places the last child first while set.
    bool reverseArrangement() const { return reverseArrangement_; }
    void set_reverseArrangement(bool value) { reverseArrangement_ = value; }

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
    void Serialize(FieldVisitor& visitor) override;
    void AddSettings(LayoutSnapshot& into) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_; }
    // True when the axis runs across the row or column.
    bool across(int axis) const { return isVertical_ != (axis == 1); }
    // The children in the order they are placed (the group's own list, refilled at each call).
    const std::vector<RectTransform*>& orderedChildren();
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void Place(RectTransform& child, int axis, float position, float size) const;

    bool isVertical_;
    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;
};

}  // namespace platform
