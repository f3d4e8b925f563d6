#pragma once

#include "framework/analytics/Handlers/Dummy/DummyAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the interstitial reports; a show counts the impression.
class InterstitialEventHandler_Dummy : public DummyAdsEventHandler {
public:
    InterstitialEventHandler_Dummy()
        : DummyAdsEventHandler(
              "Interstitial", "InterstitialEventHandler_Dummy", ShowLine::WithCounts,
              AnalyticsCommon::AdjustEventSettings::ESpecificValueStyle::AdImpression_Interstitial) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
