#pragma once

#include "framework/analytics/Handlers/ICustomEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the custom events: the event with its non-empty texts, then its
// integers and doubles.
class CustomEventHandler_Firebase : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName,
                         const std::vector<CustomEventStringParam>& stringParams,
                         const std::vector<CustomEventLongParam>& longParams,
                         const std::vector<CustomEventDoubleParam>& doubleParams) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
