#pragma once

#include "framework/analytics/Handlers/Firebase/FirebaseAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the banner reports: the event "ad_banner".
class BannerEventHandler_Firebase : public FirebaseAdsEventHandler {
public:
    BannerEventHandler_Firebase()
        : FirebaseAdsEventHandler({"BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if",
                                   EFirebaseAction::show, false}) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
