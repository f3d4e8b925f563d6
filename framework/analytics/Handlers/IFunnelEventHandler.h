#pragma once

#include <string>

#include "framework/analytics/Handlers/FunnelEnums.h"
#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the funnel steps.
class IFunnelEventHandler : public IEventHandler {
public:
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                 const std::string& eventLog) = 0;

protected:
    // "<category>:<step>:<action>", as the services name a funnel step: Tutorial:firstopen:Open.
    static std::string FunnelStepText(EFunnelCategory category, EFunnelAction action,
                                      const std::string& eventLog) {
        return platform::Enum<EFunnelCategory>::Name(category) + ":" + eventLog + ":" +
               platform::Enum<EFunnelAction>::Name(action);
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
