/*
 * Forwards each banner revenue report unchanged to the shared AdjustHelper, adding the handler's
 * own name as a text argument.
 */
#include "framework/analytics/Handlers/Adjust/BannerEventHandler_Adjust.h"

#include "framework/analytics/Common/AdjustHelper.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void BannerEventHandler_Adjust::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    AnalyticsCommon::AdjustHelper::ReportAdRevenue("BannerEventHandler_Adjust", adUnitId, info);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
