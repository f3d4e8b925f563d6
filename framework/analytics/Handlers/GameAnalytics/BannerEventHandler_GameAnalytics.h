#pragma once

#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticsAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the banner reports.
class BannerEventHandler_GameAnalytics : public GameAnalyticsAdsEventHandler {
public:
    BannerEventHandler_GameAnalytics();
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
