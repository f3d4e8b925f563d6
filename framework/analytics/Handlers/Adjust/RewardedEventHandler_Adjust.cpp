/*
 * Passes shown rewarded videos and their paid revenue to AdjustHelper under this class's name.
 * Show and RevenuePaid are independent calls, and nothing is kept between them.
 */
#include "framework/analytics/Handlers/Adjust/RewardedEventHandler_Adjust.h"

#include "framework/analytics/Common/AdjustHelper.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using AnalyticsCommon::AdjustEventSettings;
using AnalyticsCommon::AdjustHelper;

void RewardedEventHandler_Adjust::Show(const std::string& placement) {
    // The rewarded-video style keeps these impressions apart from the interstitial ones, which go
    // through the same helper.
    AdjustHelper::CountImpression("RewardedEventHandler_Adjust", placement,
                                  AdjustEventSettings::ESpecificValueStyle::AdImpression_RewardedVideo);
}

void RewardedEventHandler_Adjust::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    AdjustHelper::ReportAdRevenue("RewardedEventHandler_Adjust", adUnitId, info);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
