#pragma once

#include "framework/analytics/Handlers/ICustomEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the custom events: one custom event with the hub's user properties, then
// the text (empty ones too), integer and double parameters as texts, a later name replacing an earlier.
class CustomEventHandler_ByteBrew : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName,
                         const std::vector<CustomEventStringParam>& stringParams,
                         const std::vector<CustomEventLongParam>& longParams,
                         const std::vector<CustomEventDoubleParam>& doubleParams) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
