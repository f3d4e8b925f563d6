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
    const int axis = SweepAxis(boxes);
    const auto low = [&](int index) { return boxes[static_cast<std::size_t>(index)].min()[axis]; };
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
        const Bounds& box = boxes[static_cast<std::size_t>(order_[i])];
        const float high = box.max()[axis];
        for (std::size_t j = i + 1; j < order_.size() && low(order_[j]) <= high; ++j) {
            if (box.Intersects(boxes[static_cast<std::size_t>(order_[j])])) {
                pairs.emplace_back(std::min(order_[i], order_[j]), std::max(order_[i], order_[j]));
            }
        }
    }
}

int BroadPhase::SweepAxis(std::span<const Bounds> boxes) {
    if (boxes.empty()) {
        return 0;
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
    if (spread.x >= spread.y && spread.x >= spread.z) {
        return 0;
    }
    return spread.y >= spread.z ? 1 : 2;
}

}  // namespace platform
