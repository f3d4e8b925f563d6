#pragma once

#include <memory>

#include "platform/services/AdMediation.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/AppOpenAds.h"
#include "platform/services/Attribution.h"
#include "platform/services/ConsentPlatform.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/HeaderBidder.h"
#include "platform/services/LiveOps.h"
#include "platform/services/Notifications.h"
#include "platform/services/Permissions.h"
#include "platform/services/Review.h"
#include "platform/services/SocialSdk.h"
#include "platform/services/Store.h"
#include "platform/services/WebIndexing.h"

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
