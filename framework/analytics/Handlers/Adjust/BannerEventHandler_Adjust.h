#pragma once

#include <string>

#include "framework/analytics/Handlers/IAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The install-attribution service's side of the banner reports: the revenue of each impression.
class BannerEventHandler_Adjust : public IAdsEventHandler {
public:
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
