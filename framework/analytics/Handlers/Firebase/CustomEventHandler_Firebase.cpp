/*
 * Gathers a custom event's texts, integers and doubles into one parameter list and hands it to
 * FirebaseHelper::LogEvent, with a debug line for each parameter and at both ends of the call.
 */
#include "framework/analytics/Handlers/Firebase/CustomEventHandler_Firebase.h"

#include "framework/analytics/DebugLogger.h"
#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

namespace {

constexpr const char* kClass = "CustomEventHandler_Firebase";

// `shown` serves the debug line only; the value itself goes into the list still typed, so a number
// is not sent as text.
void Append(FirebaseHelper::Parameters& parameters, const std::string& name, FirebaseHelper::Value value,
            const std::string& shown) {
    DebugLogger::Log(kClass, "TryAppend", "name: " + name + ",  value: " + shown);
    parameters.emplace_back(name, std::move(value));
}

}  // namespace

void CustomEventHandler_Firebase::SendCustomEvent(const std::string& eventName,
                                                  const std::vector<CustomEventStringParam>& stringParams,
                                                  const std::vector<CustomEventLongParam>& longParams,
                                                  const std::vector<CustomEventDoubleParam>& doubleParams) {
    DebugLogger::Log(kClass, "SendCustomEvent", "Begin.  eventName: " + eventName);
    FirebaseHelper::Parameters parameters;
    for (const CustomEventStringParam& param : stringParams) {
        // An empty text is dropped here, before Append, so it leaves no debug line either.
        if (!param.Value.empty()) {
            Append(parameters, param.Name, param.Value, param.Value);
        }
    }
    // Numbers are added without a test, so a zero goes into the list too.
    for (const CustomEventLongParam& param : longParams) {
        Append(parameters, param.Name, param.Value, platform::Number::ToString(param.Value));
    }
    for (const CustomEventDoubleParam& param : doubleParams) {
        Append(parameters, param.Name, param.Value, platform::Number::ToString(param.Value));
    }
    // The list order decides a clash of names: LogEvent keeps the later value, so a double named
    // "x" replaces a text named "x".
    FirebaseHelper::LogEvent(eventName, parameters);
    DebugLogger::Log(kClass, "SendCustomEvent", "End");
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
