/*
 * Turns a local-notification report into one debug line with its action and placement, written
 * through DebugLogger where the funnel and purchase handlers beside it call platform::Log
 * directly.
 */
#pragma once

#include "framework/analytics/DebugLogger.h"
#include "framework/analytics/Handlers/IMobileNotificationEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the local-notification reports.
class MobileNotificationEventHandler_Dummy : public IMobileNotificationEventHandler {
public:
    void Send(const std::string& action, const std::string& placement) override {
        DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send",
                         "Action: " + action + ",  Placement: " + placement);
    }
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
