/*
 * Keeps one slot per service interface in a function-local static tuple and picks the slot at
 * compile time by the interface type. Get builds the simulated implementation when it finds the
 * slot empty, Install replaces what the slot holds, and Reset empties the slots and then the
 * settings cache. The template bodies live here, so callers elsewhere link against the explicit
 * instantiations at the end.
 */
#include "platform/services/Services.h"

#include <tuple>

#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/ads/SimulatedAdMediation.h"
#include "platform/services/ads/SimulatedHeaderBidder.h"
#include "platform/services/analytics/SimulatedAppAnalytics.h"
#include "platform/services/analytics/SimulatedGameAnalytics.h"
#include "platform/services/appopen/SimulatedAppOpenAds.h"
#include "platform/services/attribution/SimulatedAttribution.h"
#include "platform/services/consent/SimulatedConsentPlatform.h"
#include "platform/services/device/SimulatedDeviceInfo.h"
#include "platform/services/haptics/SimulatedHaptics.h"
#include "platform/services/liveops/SimulatedLiveOps.h"
#include "platform/services/notifications/SimulatedNotifications.h"
#include "platform/services/permissions/SimulatedPermissions.h"
#include "platform/services/review/SimulatedReview.h"
#include "platform/services/social/SimulatedSocialSdk.h"
#include "platform/services/store/SimulatedStore.h"
#include "platform/services/webindexing/SimulatedWebIndexing.h"

namespace platform {

namespace {

// Each pair of types yields a function of its own, which fits the plain function pointer that
// ServiceSlot stores; a capturing lambda would not convert to it.
template <typename Interface, typename Simulated>
std::unique_ptr<Interface> Make() {
    return std::make_unique<Simulated>();
}

using Registry =
    std::tuple<ServiceSlot<AdMediation>, ServiceSlot<HeaderBidder>, ServiceSlot<AppOpenAds>,
               ServiceSlot<ConsentPlatform>, ServiceSlot<AppAnalytics>, ServiceSlot<GameAnalytics>,
               ServiceSlot<LiveOps>, ServiceSlot<Attribution>, ServiceSlot<SocialSdk>,
               ServiceSlot<WebIndexing>, ServiceSlot<Store>, ServiceSlot<Review>, ServiceSlot<Notifications>,
               ServiceSlot<Haptics>, ServiceSlot<Permissions>, ServiceSlot<DeviceInfo>>;

// The first call stores only the factories; no service is constructed until a Get finds its slot
// empty. The initialisers must stand in the order of the Registry tuple, because each position
// accepts only its own slot type.
Registry& State() {
    static Registry registry{
        ServiceSlot<AdMediation>(Make<AdMediation, SimulatedAdMediation>),
        ServiceSlot<HeaderBidder>(Make<HeaderBidder, SimulatedHeaderBidder>),
        ServiceSlot<AppOpenAds>(Make<AppOpenAds, SimulatedAppOpenAds>),
        ServiceSlot<ConsentPlatform>(Make<ConsentPlatform, SimulatedConsentPlatform>),
        ServiceSlot<AppAnalytics>(Make<AppAnalytics, SimulatedAppAnalytics>),
        ServiceSlot<GameAnalytics>(Make<GameAnalytics, SimulatedGameAnalytics>),
        ServiceSlot<LiveOps>(Make<LiveOps, SimulatedLiveOps>),
        ServiceSlot<Attribution>(Make<Attribution, SimulatedAttribution>),
        ServiceSlot<SocialSdk>(Make<SocialSdk, SimulatedSocialSdk>),
        ServiceSlot<WebIndexing>(Make<WebIndexing, SimulatedWebIndexing>),
        ServiceSlot<Store>(Make<Store, SimulatedStore>),
        ServiceSlot<Review>(Make<Review, SimulatedReview>),
        ServiceSlot<Notifications>(Make<Notifications, SimulatedNotifications>),
        ServiceSlot<Haptics>(Make<Haptics, SimulatedHaptics>),
        ServiceSlot<Permissions>(Make<Permissions, SimulatedPermissions>),
        ServiceSlot<DeviceInfo>(Make<DeviceInfo, SimulatedDeviceInfo>),
    };
    return registry;
}

}  // namespace

template <typename Interface>
Interface& Services::Get() {
    // Selecting by type compiles only when that slot occurs exactly once in the tuple, so a
    // missing or doubled interface is a compile error. The reference holds until an Install for
    // this interface or a Reset destroys the service.
    return std::get<ServiceSlot<Interface>>(State()).Get();
}

template <typename Interface>
void Services::Install(std::unique_ptr<Interface> service) {
    // The old service is destroyed as the new one moves in, so references from an earlier Get
    // dangle. Installing null empties the slot, and the next Get builds the simulated service
    // again.
    std::get<ServiceSlot<Interface>>(State()).Install(std::move(service));
}

void Services::Reset() {
    std::apply([](auto&... slots) { (slots.Reset(), ...); }, State());
    // Must follow the slots: in the reverse order, a lookup made while a service is being
    // destroyed would fill the cache again, and the new start would keep that document.
    ServiceSettings::Reload();
}

// Each service the registry holds, for the callers in other files.
template AdMediation& Services::Get();
template HeaderBidder& Services::Get();
template AppOpenAds& Services::Get();
template ConsentPlatform& Services::Get();
template AppAnalytics& Services::Get();
template GameAnalytics& Services::Get();
template LiveOps& Services::Get();
template Attribution& Services::Get();
template SocialSdk& Services::Get();
template WebIndexing& Services::Get();
template Store& Services::Get();
template Review& Services::Get();
template Notifications& Services::Get();
template Haptics& Services::Get();
template Permissions& Services::Get();
template DeviceInfo& Services::Get();
// Install needs its own list. An interface left out of either list still compiles in its callers
// but fails to link.
template void Services::Install(std::unique_ptr<AdMediation>);
template void Services::Install(std::unique_ptr<HeaderBidder>);
template void Services::Install(std::unique_ptr<AppOpenAds>);
template void Services::Install(std::unique_ptr<ConsentPlatform>);
template void Services::Install(std::unique_ptr<AppAnalytics>);
template void Services::Install(std::unique_ptr<GameAnalytics>);
template void Services::Install(std::unique_ptr<LiveOps>);
template void Services::Install(std::unique_ptr<Attribution>);
template void Services::Install(std::unique_ptr<SocialSdk>);
template void Services::Install(std::unique_ptr<WebIndexing>);
template void Services::Install(std::unique_ptr<Store>);
template void Services::Install(std::unique_ptr<Review>);
template void Services::Install(std::unique_ptr<Notifications>);
template void Services::Install(std::unique_ptr<Haptics>);
template void Services::Install(std::unique_ptr<Permissions>);
template void Services::Install(std::unique_ptr<DeviceInfo>);

}  // namespace platform
