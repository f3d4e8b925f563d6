#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/maths/Bounds.h"

namespace platform {

// Finds the boxes that touch among many, without testing every pair: sort and sweep along the axis on
// which the boxes spread the most, so that a park of a few hundred movers costs little more than the
// sort.
class BroadPhase {
private:
    // Box indices in sweep order, kept between calls so a scene that barely moved sorts fast.
    std::vector<int> order_;
    // The sweep axis, kept until another clearly spreads more, so that the order stays nearly sorted.
    int axis_ = 0;
    // Each box's low and high end along the sweep axis.
    std::vector<float> lows_;
    std::vector<float> highs_;

public:
    // Every pair of touching boxes, each once as (lower index, higher index), replacing `pairs`.
    void FindPairs(std::span<const Bounds> boxes, std::vector<std::pair<int, int>>& pairs);

private:
    // 0, 1 or 2: the current axis, or another along which the box centres spread clearly more.
    int SweepAxis(std::span<const Bounds> boxes) const;
};

}  // namespace platform
