#pragma once

#include <string_view>

namespace Orrivane::Core::AnalyticsV2 {

// The analytics subsystem's debug line, written only where logs are wanted: development builds, or
// release builds that ask for their logs.
class DebugLogger {
public:
    // Logs "[Orrivane.AnalyticsV2.<className>.<funcName>] <log>" as info.
    static void Log(std::string_view className, std::string_view funcName, std::string_view log);
};

}  // namespace Orrivane::Core::AnalyticsV2
