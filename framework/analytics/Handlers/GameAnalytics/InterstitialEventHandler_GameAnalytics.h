#pragma once

#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticsAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the interstitial reports.
class InterstitialEventHandler_GameAnalytics : public GameAnalyticsAdsEventHandler {
public:
    InterstitialEventHandler_GameAnalytics();
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
