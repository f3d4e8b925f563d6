#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/analytics/Handlers/FunnelEnums.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// Hands every funnel step to each registered handler, in registration order.
class FunnelEventDelegator {
public:
    // One service's funnel call.
    using Handler = std::function<void(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                                       const std::string& eventLog)>;
    // The handlers, in registration order.
    std::vector<Handler> handlers;

    // Adds a handler after the ones already registered.
    void Register(Handler handler);
    // Sends one funnel step to every handler.
    void SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                         const std::string& eventLog) const;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
