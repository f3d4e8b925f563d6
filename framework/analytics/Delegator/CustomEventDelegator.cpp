/*
 * Sends a custom event to the Firebase handler and then the ByteBrew handler, and on request also
 * to a separate record through OvAnalyticHelper. Only that record uses the immediate flag; the
 * handlers never see it.
 */
#include "framework/analytics/Delegator/CustomEventDelegator.h"

#include "framework/analytics/Handlers/ByteBrew/CustomEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/CustomEventHandler_Firebase.h"
#include "framework/analytics/Handlers/OvAnalyticHelper.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

void CustomEventDelegator::Send(const std::string& eventName,
                                const std::vector<CustomEventStringParam>& stringParams,
                                const std::vector<CustomEventLongParam>& longParams,
                                const std::vector<CustomEventDoubleParam>& doubleParams, bool useOvAPI,
                                bool immediately) {
    Dispatch("Send", [&](Handlers::ICustomEventHandler& handler) {
        handler.SendCustomEvent(eventName, stringParams, longParams, doubleParams);
    });
    // Stands outside Dispatch, so it runs even when no handler is registered, and an exception
    // from it would not be caught and logged as a handler's is.
    if (useOvAPI) {
        Handlers::OvAnalyticHelper::Log(eventName, stringParams, longParams, doubleParams, immediately);
    }
}

void CustomEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::CustomEventHandler_Firebase>();
}

void CustomEventDelegator::TryAddByteBrew() {
    Add<Handlers::CustomEventHandler_ByteBrew>();
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
