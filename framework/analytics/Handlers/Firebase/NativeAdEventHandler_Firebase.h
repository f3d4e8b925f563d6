#pragma once

#include "framework/analytics/Handlers/Firebase/FirebaseAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the native-ad reports: the event "ad_native", with an info line in
// every build.
class NativeAdEventHandler_Firebase : public FirebaseAdsEventHandler {
public:
    NativeAdEventHandler_Firebase()
        : FirebaseAdsEventHandler({"NativeAdEventHandler_Firebase", EFirebaseEvent::ad_native, "av2_naeh_if",
                                   EFirebaseAction::show, true}) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
