#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// Hands every named custom event with its parameter lists to each registered handler, in order.
class CustomEventDelegator {
public:
    // One service's custom-event call.
    using Handler =
        std::function<void(const std::string& name, const std::vector<CustomEventLongParam>& longs,
                           const std::vector<CustomEventDoubleParam>& doubles)>;
    // The handlers, in registration order.
    std::vector<Handler> handlers;

    // Adds a handler after the ones already registered.
    void Register(Handler handler);
    // Sends one event to every handler; the server log is not kept here, so both flags only pass through.
    void Send(const std::string& name, const std::vector<CustomEventLongParam>& longs,
              const std::vector<CustomEventDoubleParam>& doubles, bool serverLog, bool immediate) const;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
