#pragma once

#include "framework/analytics/Handlers/ByteBrew/ByteBrewAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the banner reports: the custom event "ad_bn".
class BannerEventHandler_ByteBrew : public ByteBrewAdsEventHandler {
public:
    BannerEventHandler_ByteBrew() : ByteBrewAdsEventHandler("ad_bn") {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
