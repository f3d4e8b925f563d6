#pragma once

namespace platform {

class Behaviour;
class GameObject;
class RectTransform;

// Rebuilds layouts: sizes bottom-up, then placements top-down, first across then down, so that a
// column of wrapped labels gets its widths before its heights.
class LayoutRebuilder {
public:
    // Rebuilds the layout of the rectangle's tree now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds from `controller`'s object when it is the first live controller there and no layout group
    // above places it (the per-frame rebuild, run once per tree).
    static void RebuildIfRoot(const Behaviour& controller);

private:
    static void Calculate(GameObject& object, int axis);
    static void Control(GameObject& object, int axis);
};

}  // namespace platform
