/*
 * Turns a funnel step into a custom analytics event named by its enum member, so renaming a member
 * renames the event.
 */
#include "framework/ads/AdFunnel.h"

#include "framework/analytics/AnalyticsSender.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Ads {

void AdFunnel::Send(Core::AnalyticsV2::EInterstitialAdsFunnel step) {
    Core::AnalyticsV2::AnalyticsSender::CustomEvent().Send(
        platform::Enum<Core::AnalyticsV2::EInterstitialAdsFunnel>::Name(step), {}, {}, {}, false, false);
}

}  // namespace Orrivane::Ads
