#pragma once

#include <string>

#include "framework/analytics/Handlers/IAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The install-attribution service's side of the rewarded-video reports: the revenue of each impression, and
// the impression milestones of every shown video.
class RewardedEventHandler_Adjust : public IAdsEventHandler {
public:
    void Show(const std::string& placement) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
