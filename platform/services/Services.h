#pragma once

#include <memory>

#include "platform/services/ads/AdMediation.h"
#include "platform/services/ads/HeaderBidder.h"
#include "platform/services/analytics/AppAnalytics.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/appopen/AppOpenAds.h"
#include "platform/services/attribution/Attribution.h"
#include "platform/services/consent/ConsentPlatform.h"
#include "platform/services/device/DeviceInfo.h"
#include "platform/services/haptics/Haptics.h"
#include "platform/services/liveops/LiveOps.h"
#include "platform/services/notifications/Notifications.h"
#include "platform/services/permissions/Permissions.h"
#include "platform/services/review/Review.h"
#include "platform/services/social/SocialSdk.h"
#include "platform/services/store/Store.h"
#include "platform/services/webindexing/WebIndexing.h"

namespace platform {

// The one way code reaches the SDK services. Each accessor answers the installed service, by default the
// simulated one, made on first use with the settings of services.json; tests install scripted doubles.
// Main thread.
class Services {
public:
    // The service behind `Interface` (AdMediation, Store, Notifications, ...).
    template <typename Interface>
    static Interface& Get();
    // Puts `service` (a test's double) in place of the current service behind `Interface`.
    template <typename Interface>
    static void Install(std::unique_ptr<Interface> service);
    // Drops every service and the settings read, as a new start of the application does: the next access
    // reads services.json again and makes fresh simulated services, which pick up what the earlier ones
    // left in the persistent-data folder.
    static void Reset();
};

}  // namespace platform
