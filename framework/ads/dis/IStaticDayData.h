#pragma once

#include <cstdint>

#include "framework/ads/dis/IntervalData.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// One day of the schedule, as the dynamic-interval manager exposes it.
class IStaticDayData {
public:
    virtual ~IStaticDayData() = default;
    // The interval of the `totalCount`-th (1-based) interstitial of the day.
    virtual IntervalData GetIntervalData(std::int32_t totalCount) = 0;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
