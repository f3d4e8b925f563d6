/*
 * Turns a funnel step into one text by FunnelStepText and uses that text as the custom event's
 * name. The same text is written to the log just before, so the log shows exactly what is sent.
 */
#include "framework/analytics/Handlers/ByteBrew/FunnelEventHandler_ByteBrew.h"

#include "platform/core/log/Log.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void FunnelEventHandler_ByteBrew::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                  const std::string& eventLog) {
    const std::string event = FunnelStepText(category, action, eventLog);
    platform::Log::Info("[Orrivane.AnalyticsV2.Funnel.ByteBrew.SendFunnelEvent] " + event);
    platform::Services::Get<platform::LiveOps>().CustomEvent(event, {});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
