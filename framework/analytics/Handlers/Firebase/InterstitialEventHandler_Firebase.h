#pragma once

#include "framework/analytics/Handlers/Firebase/FirebaseAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the interstitial reports: the event "ad_interstitial"; a show is sent
// as "complete".
class InterstitialEventHandler_Firebase : public FirebaseAdsEventHandler {
public:
    InterstitialEventHandler_Firebase()
        : FirebaseAdsEventHandler({"InterstitialEventHandler_Firebase", EFirebaseEvent::ad_interstitial,
                                   "av2_ieh_if", EFirebaseAction::complete, false}) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
