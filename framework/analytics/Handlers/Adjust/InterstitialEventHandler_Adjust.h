#pragma once

#include <string>

#include "framework/analytics/Handlers/IAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The install-attribution service's side of the interstitial reports: the revenue of each impression, and the
// impression milestones of every shown interstitial.
class InterstitialEventHandler_Adjust : public IAdsEventHandler {
public:
    void Start(const std::string& placement) override;
    void Show(const std::string& placement) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
