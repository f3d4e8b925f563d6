/*
 * Hands funnel steps to the GameAnalytics handler and then the ByteBrew handler, the order in
 * which Init calls the two hooks.
 */
#include "framework/analytics/Delegator/FunnelEventDelegator.h"

#include "framework/analytics/Handlers/ByteBrew/FunnelEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/GameAnalytics/FunnelEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void FunnelEventDelegator::SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                                           const std::string& eventLog) {
    // Every handler gets the same category, action and text, unchanged; any mapping to a service's
    // own format is left to the handler.
    Dispatch("SendFunnelEvent", [&](Handlers::IFunnelEventHandler& handler) {
        handler.SendFunnelEvent(category, action, eventLog);
    });
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::FunnelEventHandler_GameAnalytics>();
}

void FunnelEventDelegator::TryAddByteBrew() {
    Add<Handlers::FunnelEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
