/*
 * Holds the parts of handler registration and failure logging that do not depend on the handler
 * type, which keeps the logging and application headers out of the template's header.
 */
#include "framework/analytics/Delegator/EventDelegator.h"

#include "framework/analytics/DebugLogger.h"
#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

bool RegistersHandlers(const std::string& logClass) {
    const std::string bundleId = BuildTools::BuildSetting::BundleId();
    // The ids must be equal in full: with com.example.game as bundle id, com.example.game.test is
    // refused.
    if (platform::Application::identifier() != bundleId) {
        DebugLogger::Log(logClass, "Init", "... bundleId: " + bundleId);
        return false;
    }
    DebugLogger::Log(logClass, "Init", "OK. bundleId: " + bundleId);
    return true;
}

void LogHandlerFailure(const std::string& logClass, const char* operation, const char* what) {
    // Goes straight to the error log, so DebugLogger's build check does not silence it.
    platform::Log::Error("[Orrivane.AnalyticsV2." + logClass + "." + operation +
                         "] A handler failed; the others still get the event | " + what);
}

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
