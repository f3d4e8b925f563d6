/*
 * Writes a custom event and its parameters to the debug log and sends nothing. Listed turns each
 * of the three lists into text, and SendCustomEvent joins them under fixed headings.
 */
#include "framework/analytics/Handlers/Dummy/CustomEventHandler_Dummy.h"

#include "framework/analytics/DebugLogger.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

namespace {

// "name: value" of each parameter, separated by commas.
template <typename Param, typename Show>
std::string Listed(const std::vector<Param>& params, Show show) {
    std::string text;
    for (const Param& param : params) {
        // The separator depends on the text so far, not on an index. Each entry adds at least ":
        // ", so even a first parameter with an empty name and value gets a separator after it.
        // Parameters a = 1 and b = 2 give "a: 1,  b: 2".
        text += (text.empty() ? "" : ",  ") + param.Name + ": " + show(param.Value);
    }
    return text;
}

}  // namespace

void CustomEventHandler_Dummy::SendCustomEvent(const std::string& eventName,
                                               const std::vector<CustomEventStringParam>& stringParams,
                                               const std::vector<CustomEventLongParam>& longParams,
                                               const std::vector<CustomEventDoubleParam>& doubleParams) {
    // Generic so that one function serves both the integer and the double lists. A list without
    // entries still leaves its heading in the line.
    const auto number = [](auto value) { return platform::Number::ToString(value); };
    DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent",
                     "eventName: " + eventName + "\n  - String Params | " +
                         Listed(stringParams, [](const std::string& value) { return value; }) +
                         "\n  - Long Params | " + Listed(longParams, number) + "\n  - Double Params | " +
                         Listed(doubleParams, number));
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
