#pragma once

#include "framework/analytics/Handlers/Firebase/FirebaseAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the app-open ad reports: the event "ad_openad"; a show is sent as
// "complete".
class OpenAdEventHandler_Firebase : public FirebaseAdsEventHandler {
public:
    OpenAdEventHandler_Firebase()
        : FirebaseAdsEventHandler({"OpenAdEventHandler_Firebase", EFirebaseEvent::ad_openad, "av2_oaeh_if",
                                   EFirebaseAction::complete, false}) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
