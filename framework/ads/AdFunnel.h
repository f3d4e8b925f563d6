#pragma once

#include "framework/analytics/AnalyticsEnums.h"

namespace Orrivane::Ads {

// The steps of an interstitial request, each sent as a custom event named after its member.
class AdFunnel {
public:
    // Sends `step` by name, without parameters.
    static void Send(Core::AnalyticsV2::EInterstitialAdsFunnel step);
};

}  // namespace Orrivane::Ads
