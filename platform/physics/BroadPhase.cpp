#include "platform/physics/BroadPhase.h"

#include <algorithm>
#include <numeric>

namespace platform {

void BroadPhase::FindPairs(std::span<const Bounds> boxes, std::vector<std::pair<int, int>>& pairs) {
    pairs.clear();
    if (order_.size() != boxes.size()) {
        order_.resize(boxes.size());
        std::iota(order_.begin(), order_.end(), 0);
    }
    axis_ = SweepAxis(boxes);
    lows_.resize(boxes.size());
    highs_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        lows_[i] = boxes[i].center[axis_] - boxes[i].extents[axis_];
        highs_[i] = boxes[i].center[axis_] + boxes[i].extents[axis_];
    }
    const auto low = [&](int index) { return lows_[static_cast<std::size_t>(index)]; };
    // Insertion sort: from one step to the next the order hardly changes, and then it is linear.
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const int moving = order_[i];
        const float key = low(moving);
        std::size_t at = i;
        while (at > 0 && low(order_[at - 1]) > key) {
            order_[at] = order_[at - 1];
            --at;
        }
        order_[at] = moving;
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const int first = order_[i];
        const float high = highs_[static_cast<std::size_t>(first)];
        for (std::size_t j = i + 1; j < order_.size() && low(order_[j]) <= high; ++j) {
            const int second = order_[j];
            if (boxes[static_cast<std::size_t>(first)].Intersects(boxes[static_cast<std::size_t>(second)])) {
                pairs.emplace_back(std::min(first, second), std::max(first, second));
            }
        }
    }
}

int BroadPhase::SweepAxis(std::span<const Bounds> boxes) const {
    if (boxes.empty()) {
        return axis_;
    }
    Vector3 sum;
    Vector3 squares;
    for (const Bounds& box : boxes) {
        sum += box.center;
        squares += Vector3::Scale(box.center, box.center);
    }
    const float count = static_cast<float>(boxes.size());
    const Vector3 mean = sum / count;
    const Vector3 spread = squares / count - Vector3::Scale(mean, mean);
    // A park spreads about as much along X as along Z; flipping between them would resort everything.
    constexpr float kClearly = 1.5f;
    int best = axis_;
    for (int axis = 0; axis < 3; ++axis) {
        if (spread[axis] > spread[best] * kClearly) {
            best = axis;
        }
    }
    return best;
}

}  // namespace platform
