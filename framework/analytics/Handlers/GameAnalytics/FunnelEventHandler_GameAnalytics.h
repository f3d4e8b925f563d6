#pragma once

#include "framework/analytics/Handlers/IFunnelEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the funnel steps: the design event "<category>:<step>:<action>".
class FunnelEventHandler_GameAnalytics : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                         const std::string& eventLog) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
