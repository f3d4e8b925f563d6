#pragma once

#include <string>

#include "framework/analytics/Handlers/FunnelEnums.h"

namespace Orrivane::LaunchOps::Analytics {

// The publisher's analytics calls for the game: tutorial funnel steps through the analytics hub.
class AnalyticsHelper {
public:
    // Sends the tutorial funnel step `eventLog` with the action Open.
    static void SendFunnel_Open(const std::string& eventLog);
    // Sends the tutorial funnel step `eventLog` with the action Start.
    static void SendFunnel_Start(const std::string& eventLog);
    // Sends the tutorial funnel step `eventLog` with the action End.
    static void SendFunnel_End(const std::string& eventLog);

private:
    static void SendFunnel(Core::AnalyticsV2::Handlers::EFunnelAction action, const std::string& eventLog);
};

}  // namespace Orrivane::LaunchOps::Analytics
