#pragma once

#include <cstdint>

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The interval in force: how long to play before the next scheduled interstitial, whether a reward popup
// comes before it, and where it sits in the schedule.
struct IntervalData {
    // Seconds of play.
    float Interval = 0.0f;
    bool NeedPopupExposure = false;
    std::int32_t RewardAmount = 0;
    std::int32_t Group = 0;
    std::int32_t Day = 0;
    // The row's index within its day; the number of rows once the day's rows are used up.
    std::int32_t OrderWithinDay = 0;
    // The 1-based position within the row.
    std::int32_t Count = 0;
    // The 1-based number of the interstitial today.
    std::int32_t TotalCount = 0;

    IntervalData(float interval, bool needPopupExposure, std::int32_t rewardAmount, std::int32_t group,
                 std::int32_t day, std::int32_t orderWithinDay, std::int32_t count, std::int32_t totalCount)
        : Interval(interval),
          NeedPopupExposure(needPopupExposure),
          RewardAmount(rewardAmount),
          Group(group),
          Day(day),
          OrderWithinDay(orderWithinDay),
          Count(count),
          TotalCount(totalCount) {}
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
