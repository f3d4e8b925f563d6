#pragma once

#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticsAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the rewarded-video reports: loads, shows with their time on the
// service's timer of the placement, earned rewards and every failure.
class RewardedEventHandler_GameAnalytics : public GameAnalyticsAdsEventHandler {
public:
    RewardedEventHandler_GameAnalytics();

protected:
    std::optional<std::int64_t> ShowDuration(const std::string& placement) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
