/*
 * Gathers user properties and three typed parameter lists into one text list and sends it as a
 * single custom event. The order of the steps decides which value survives when names clash.
 */
#include "framework/analytics/Handlers/ByteBrew/CustomEventHandler_ByteBrew.h"

#include "framework/analytics/AnalyticsSender.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void CustomEventHandler_ByteBrew::SendCustomEvent(const std::string& eventName,
                                                  const std::vector<CustomEventStringParam>& stringParams,
                                                  const std::vector<CustomEventLongParam>& longParams,
                                                  const std::vector<CustomEventDoubleParam>& doubleParams) {
    TextParameters parameters;
    // The user properties go in first so that the event's own parameters can replace them; the ad
    // events append them last, with the opposite result.
    AnalyticsSender::TryAppendUserPropertiesTo(parameters);
    for (const CustomEventStringParam& param : stringParams) {
        SetParameter(parameters, param.Name, param.Value);
    }
    // Integers follow texts and doubles follow integers, so a text "level" of "a" and an integer
    // "level" of 3 leave "3" in the event.
    for (const CustomEventLongParam& param : longParams) {
        SetParameter(parameters, param.Name, platform::Number::ToString(param.Value));
    }
    for (const CustomEventDoubleParam& param : doubleParams) {
        SetParameter(parameters, param.Name, platform::Number::ToString(param.Value));
    }
    platform::Services::Get<platform::LiveOps>().CustomEvent(eventName, parameters);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
