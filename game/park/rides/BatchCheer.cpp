/*
 * Gives each entry of a batch a random number, sorts by it and lets the first few cheer, so no
 * entry is drawn twice.
 */
#include "game/park/rides/BatchCheer.h"

#include <algorithm>
#include <utility>

#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "platform/runtime/maths/Random.h"

namespace TALMERIX::Attraction {

int BatchCheer::Count(int riders) {
    // Integer division rounds down: 10 riders give 4 and 4 give 1, while 2 would give 0 and are
    // raised to 1.
    return std::max(1, riders * 2 / 5);
}

void BatchCheer::Cheer(const std::vector<platform::Ref<VisitorUnit>>& batch) {
    std::vector<std::pair<float, platform::Ref<VisitorUnit>>> drawn;
    for (const auto& rider : batch) {
        drawn.emplace_back(platform::Random::Shared().value(), rider);
    }
    std::ranges::stable_sort(drawn, {}, &std::pair<float, platform::Ref<VisitorUnit>>::first);
    // Count(0) is 1, so the minimum is what keeps an empty batch from being read.
    const auto count =
        std::min(drawn.size(), static_cast<std::size_t>(Count(static_cast<int>(batch.size()))));
    for (std::size_t i = 0; i < count; ++i) {
        if (VisitorUnit* visitor = drawn[i].second.Get(); visitor && visitor->_visitorUI) {
            visitor->_visitorUI->ExcitedEmotion();
        }
    }
}

}  // namespace TALMERIX::Attraction
