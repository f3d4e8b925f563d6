/*
 * Drops or writes the analytics debug line: each call asks the build settings again, and the text
 * is joined only after one of the two settings has allowed it.
 */
#include "framework/analytics/DebugLogger.h"

#include <string>

#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"

namespace Orrivane::Core::AnalyticsV2 {

using BuildTools::BuildSetting;

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        return;
    }
    platform::Log::Info("[Orrivane.AnalyticsV2." + std::string(className) + "." + std::string(funcName) +
                        "] " + std::string(log));
}

}  // namespace Orrivane::Core::AnalyticsV2
