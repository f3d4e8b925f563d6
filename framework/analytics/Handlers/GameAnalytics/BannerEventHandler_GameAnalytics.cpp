/*
 * Sets the shared ad handler up for banners: clicks are reported, while shows, completions and
 * failures to complete stay off.
 */
#include "framework/analytics/Handlers/GameAnalytics/BannerEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

BannerEventHandler_GameAnalytics::BannerEventHandler_GameAnalytics()
    : GameAnalyticsAdsEventHandler("BannerEventHandler_GameAnalytics", platform::GAAdType::Banner,
                                   {.click = true}) {}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
