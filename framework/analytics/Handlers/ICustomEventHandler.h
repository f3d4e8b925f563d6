#pragma once

#include <string>
#include <vector>

#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"
#include "framework/analytics/CustomEventStringParam.h"
#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the named custom events; a list the reporter leaves out comes empty.
class ICustomEventHandler : public IEventHandler {
public:
    virtual void SendCustomEvent(const std::string& eventName,
                                 const std::vector<CustomEventStringParam>& stringParams,
                                 const std::vector<CustomEventLongParam>& longParams,
                                 const std::vector<CustomEventDoubleParam>& doubleParams) = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
