#pragma once

#include "framework/analytics/Handlers/ByteBrew/ByteBrewAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the interstitial reports: the custom event "ad_is"; a show is also an
// interstitial ad view.
class InterstitialEventHandler_ByteBrew : public ByteBrewAdsEventHandler {
public:
    InterstitialEventHandler_ByteBrew() : ByteBrewAdsEventHandler("ad_is") {}
    void Show(const std::string& placement) override {
        TrackAdView(platform::LiveOpsAdType::Interstitial, placement);
        ByteBrewAdsEventHandler::Show(placement);
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
