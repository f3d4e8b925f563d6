#pragma once

#include "framework/analytics/Handlers/IFunnelEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the funnel steps: a custom event "<category>:<step>:<action>" without
// parameters.
class FunnelEventHandler_ByteBrew : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                         const std::string& eventLog) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
