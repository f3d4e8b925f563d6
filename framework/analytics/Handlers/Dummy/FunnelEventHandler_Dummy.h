/*
 * Writes a funnel step as one info entry in the engine log: a fixed heading line, then the text
 * FunnelStepText makes of the category, the action and the event log.
 */
#pragma once

#include "framework/analytics/Handlers/IFunnelEventHandler.h"
#include "platform/core/log/Log.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the funnel steps.
class FunnelEventHandler_Dummy : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                         const std::string& eventLog) override {
        platform::Log::Info("<color=ff8855>[Analytics]</color> SendFunnelEvent\n" +
                            FunnelStepText(category, action, eventLog));
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
