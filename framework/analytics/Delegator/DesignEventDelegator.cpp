/*
 * Registers the design-event handlers, GameAnalytics before ByteBrew; the sending itself is a
 * template and therefore sits in the header, where callers can instantiate it.
 */
#include "framework/analytics/Delegator/DesignEventDelegator.h"

#include "framework/analytics/Handlers/ByteBrew/DesignEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/GameAnalytics/DesignEventHandler_GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void DesignEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::DesignEventHandler_GameAnalytics>();
}

void DesignEventDelegator::TryAddByteBrew() {
    Add<Handlers::DesignEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
