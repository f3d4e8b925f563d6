#pragma once

#include <string>
#include <vector>

#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"
#include "framework/analytics/CustomEventStringParam.h"
#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/Handlers/ICustomEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The named custom events with their text, integer and floating-point parameters.
class CustomEventDelegator : public EventDelegator<Handlers::ICustomEventHandler> {
public:
    CustomEventDelegator() : EventDelegator("ICustomEventHandler") {}

    // Sends the event to every handler; with `useOvAPI` also to the publisher's custom-event record, sent
    // at once when `immediately` is set.
    void Send(const std::string& eventName, const std::vector<CustomEventStringParam>& stringParams,
              const std::vector<CustomEventLongParam>& longParams,
              const std::vector<CustomEventDoubleParam>& doubleParams, bool useOvAPI, bool immediately);

protected:
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
