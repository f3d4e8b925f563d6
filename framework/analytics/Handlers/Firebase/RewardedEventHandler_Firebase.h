#pragma once

#include "framework/analytics/Handlers/Firebase/FirebaseAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the rewarded-video reports: the event "ad_rewarded".
class RewardedEventHandler_Firebase : public FirebaseAdsEventHandler {
public:
    RewardedEventHandler_Firebase()
        : FirebaseAdsEventHandler({"RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded, "av2_reh_if",
                                   EFirebaseAction::show, false}) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
