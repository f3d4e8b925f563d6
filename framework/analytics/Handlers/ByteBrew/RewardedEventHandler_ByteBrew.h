#pragma once

#include "framework/analytics/Handlers/ByteBrew/ByteBrewAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the rewarded-video reports: the custom event "ad_rv" with the hub's user
// properties; a completed video is also a rewarded ad view.
class RewardedEventHandler_ByteBrew : public ByteBrewAdsEventHandler {
public:
    RewardedEventHandler_ByteBrew() : ByteBrewAdsEventHandler("ad_rv", true) {}
    void Complete(const std::string& placement) override {
        TrackAdView(platform::LiveOpsAdType::Reward, placement);
        ByteBrewAdsEventHandler::Complete(placement);
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
