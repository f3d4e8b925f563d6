#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class Behaviour;
class GameObject;
class LayoutSnapshot;
class RectTransform;

// Rebuilds layouts: sizes bottom-up, then placements top-down, first across then down, so that a
// column of wrapped labels gets its widths before its heights.
class LayoutRebuilder {
public:
    // Rebuilds the layout of the rectangle's tree now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Rebuilds from `controller`'s object when it is the first live controller there and no layout group
    // above places it (the per-frame rebuild, run once per tree). A tree that equals `settled`, what a
    // rebuild that changed nothing left, would rebuild to itself and is passed over; `settled` is kept up
    // to date.
    static void RebuildIfRoot(const Behaviour& controller, LayoutSnapshot& settled);

    // A check for tests: while on, a tree that would be passed over is rebuilt all the same, and counted
    // as moved when the rebuild changed any rectangle. Switching it on or off starts the counts afresh.
    static void CheckPassedOverTrees(bool on);
    // Trees passed over since the check was last switched, and of them those its rebuild moved.
    static int passedOverTrees() { return passedOver_; }
    static int passedOverTreesThatMoved() { return passedOverMoved_; }

private:
    // A rectangle's geometry by the bits of its anchors, pivot, size and local position.
    struct PlacedRect {
        const RectTransform* rect;
        std::array<std::uint32_t, 11> bits;
        bool operator==(const PlacedRect& other) const = default;
    };
    static void CheckPassedOver(GameObject& root, RectTransform& rect);
    // Every rectangle below `root`, inactive ones too, in hierarchy order.
    static std::vector<PlacedRect> PlacedRects(const GameObject& root);

    static inline bool checkPassedOver_ = false;
    static inline int passedOver_ = 0;
    static inline int passedOverMoved_ = 0;
    static void Calculate(GameObject& object, int axis);
    static void Control(GameObject& object, int axis);
};

}  // namespace platform
