/*
 * Reports a funnel step as a design event without a value, the step's whole meaning being carried
 * by its name.
 */
#include "framework/analytics/Handlers/GameAnalytics/FunnelEventHandler_GameAnalytics.h"

#include "platform/core/log/Log.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       const std::string& eventLog) {
    // The text is built once and used for both the log and the event, so the line shows exactly
    // what is reported.
    const std::string event = FunnelStepText(category, action, eventLog);
    platform::Log::Info("[Orrivane.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] " + event);
    platform::Services::Get<platform::GameAnalytics>().NewDesignEvent(event, std::nullopt);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
