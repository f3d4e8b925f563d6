/*
 * Reports virtual currency gained and spent as resource events that differ only in their flow.
 */
#include "framework/analytics/Handlers/GameAnalytics/ResourceEventHandler_GameAnalytics.h"

#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using platform::GAResourceFlow;

void ResourceEventHandler_GameAnalytics::Source(const std::string& currency, int amount,
                                                const std::string& placement, const std::string& itemId) {
    // The placement goes before the item id, in the item type's position; both are texts, so
    // swapping them would still compile. A float holds every whole number up to 16,777,216
    // exactly, and larger amounts may be rounded.
    platform::Services::Get<platform::GameAnalytics>().NewResourceEvent(
        GAResourceFlow::Source, currency, static_cast<float>(amount), placement, itemId);
}

void ResourceEventHandler_GameAnalytics::Sink(const std::string& currency, int amount,
                                              const std::string& placement, const std::string& itemId) {
    // The flow alone marks this as spending: the amount keeps the sign the caller gave it.
    platform::Services::Get<platform::GameAnalytics>().NewResourceEvent(
        GAResourceFlow::Sink, currency, static_cast<float>(amount), placement, itemId);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
