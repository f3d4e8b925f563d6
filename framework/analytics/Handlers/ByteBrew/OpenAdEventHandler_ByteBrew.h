#pragma once

#include "framework/analytics/Handlers/ByteBrew/ByteBrewAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the app-open ad reports: the custom event "ad_op"; a show is also an ad
// view, of the interstitial type under which the service counts app-open ads.
class OpenAdEventHandler_ByteBrew : public ByteBrewAdsEventHandler {
public:
    OpenAdEventHandler_ByteBrew() : ByteBrewAdsEventHandler("ad_op") {}
    void Show(const std::string& placement) override {
        TrackAdView(platform::LiveOpsAdType::Interstitial, placement);
        ByteBrewAdsEventHandler::Show(placement);
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
