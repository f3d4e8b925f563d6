#pragma once

#include "framework/analytics/Handlers/ICustomEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the custom events: one debug line with the event and its parameters.
class CustomEventHandler_Dummy : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName,
                         const std::vector<CustomEventStringParam>& stringParams,
                         const std::vector<CustomEventLongParam>& longParams,
                         const std::vector<CustomEventDoubleParam>& doubleParams) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
