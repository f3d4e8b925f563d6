/*
 * Sets the shared ad handler up for interstitials: clicks and shows are reported, while
 * completions and failures to complete stay off.
 */
#include "framework/analytics/Handlers/GameAnalytics/InterstitialEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

InterstitialEventHandler_GameAnalytics::InterstitialEventHandler_GameAnalytics()
    : GameAnalyticsAdsEventHandler("InterstitialEventHandler_GameAnalytics", platform::GAAdType::Interstitial,
                                   {.click = true, .show = true}) {}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
