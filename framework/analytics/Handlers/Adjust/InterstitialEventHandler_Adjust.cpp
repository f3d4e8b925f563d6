/*
 * Hands interstitial shows and paid revenue on to AdjustHelper, passing this class's name with
 * each call. The two go by separate calls, so neither depends on the other having run, and a start
 * leaves only a debug line.
 */
#include "framework/analytics/Handlers/Adjust/InterstitialEventHandler_Adjust.h"

#include "framework/analytics/Common/AdjustHelper.h"
#include "framework/analytics/DebugLogger.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using AnalyticsCommon::AdjustEventSettings;
using AnalyticsCommon::AdjustHelper;

void InterstitialEventHandler_Adjust::Start(const std::string& placement) {
    DebugLogger::Log("InterstitialEventHandler_Adjust", "Start", "placement: " + placement);
}

// The value style is what tells this count from the rewarded handler's, which makes the same call
// with its own style.
void InterstitialEventHandler_Adjust::Show(const std::string& placement) {
    AdjustHelper::CountImpression("InterstitialEventHandler_Adjust", placement,
                                  AdjustEventSettings::ESpecificValueStyle::AdImpression_Interstitial);
}

void InterstitialEventHandler_Adjust::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    AdjustHelper::ReportAdRevenue("InterstitialEventHandler_Adjust", adUnitId, info);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
