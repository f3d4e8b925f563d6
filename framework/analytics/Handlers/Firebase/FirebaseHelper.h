#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/analytics/ErrorInfo.h"
#include "framework/analytics/Handlers/Firebase/FirebaseEnums.h"
#include "framework/analytics/RevenuePaidInfo.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics handlers' one sender: named values become the service's parameters, the hub's user
// properties follow, and the event goes out only once the service's back end is ready.
class FirebaseHelper {
public:
    // One parameter value; none is left out.
    using Value = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double>;
    // Named values in order.
    using Parameters = std::vector<std::pair<std::string, Value>>;

    // Sends one event. A name given twice keeps its later value, at the first one's place, and is logged.
    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    // An ad event: "action", "placement" and "is_first" (1 or 0).
    static void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                          bool isFirst);
    // An ad failure: "action", "placement", "fail_platform" (the error's source) and "fail_code"; the
    // error's text is not sent.
    static void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                              const ErrorInfo& errorInfo);
    // The service's ad-impression event with the revenue in US dollars.
    static void RevenuePaid(const RevenuePaidInfo& info);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
