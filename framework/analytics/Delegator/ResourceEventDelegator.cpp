/*
 * Reports virtual currency gained and spent to GameAnalytics, Firebase and ByteBrew, in the order
 * Init registers them. Both directions take the same values and differ only in the handler method
 * they call.
 */
#include "framework/analytics/Delegator/ResourceEventDelegator.h"

#include "framework/analytics/Handlers/ByteBrew/ResourceEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/ResourceEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/ResourceEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

using Handlers::IResourceEventHandler;

void ResourceEventDelegator::Source(const std::string& currency, int amount, const std::string& placement,
                                    const std::string& itemId) {
    Dispatch("Source",
             [&](IResourceEventHandler& handler) { handler.Source(currency, amount, placement, itemId); });
}

// The amount is passed on as given, not negated: spending 50 with an argument of 50 reaches the
// handlers as 50, and only the method called marks it as spent.
void ResourceEventDelegator::Sink(const std::string& currency, int amount, const std::string& placement,
                                  const std::string& itemId) {
    Dispatch("Sink",
             [&](IResourceEventHandler& handler) { handler.Sink(currency, amount, placement, itemId); });
}

void ResourceEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::ResourceEventHandler_GameAnalytics>();
}

void ResourceEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::ResourceEventHandler_Firebase>();
}

void ResourceEventDelegator::TryAddByteBrew() {
    Add<Handlers::ResourceEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
