#pragma once

#include "framework/analytics/Handlers/Dummy/DummyAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the rewarded-video reports; a show counts the impression.
class RewardedEventHandler_Dummy : public DummyAdsEventHandler {
public:
    RewardedEventHandler_Dummy()
        : DummyAdsEventHandler(
              "RewardedVideo", "RewardedEventHandler_Dummy", ShowLine::WithCounts,
              AnalyticsCommon::AdjustEventSettings::ESpecificValueStyle::AdImpression_RewardedVideo) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
