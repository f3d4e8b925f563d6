#pragma once

#include <string>

#include "framework/analytics/Handlers/FunnelEnums.h"

namespace Orrivane::LaunchOps::Analytics {

// The publisher's analytics calls for the game: tutorial funnel steps and stage starts through the
// analytics hub. The reports wait in the analytics queue until the application is initialised.
class AnalyticsHelper {
public:
    // Sends the tutorial funnel step `eventLog` with the action Open.
    static void SendFunnel_Open(const std::string& eventLog);
    // Sends the tutorial funnel step `eventLog` with the action Start.
    static void SendFunnel_Start(const std::string& eventLog);
    // Sends the tutorial funnel step `eventLog` with the action End.
    static void SendFunnel_End(const std::string& eventLog);
    // Reports the start of stage `stage` the first time this installation passes that number (the
    // preference "ah_ss_{0}" keeps it); later calls do nothing.
    static void StartStage(int stage);

private:
    static void SendFunnel(Core::AnalyticsV2::Handlers::EFunnelAction action, const std::string& eventLog);
};

}  // namespace Orrivane::LaunchOps::Analytics
