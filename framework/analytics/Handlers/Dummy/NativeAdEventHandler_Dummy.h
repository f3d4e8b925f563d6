#pragma once

#include "framework/analytics/Handlers/Dummy/DummyAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the native-ad reports.
class NativeAdEventHandler_Dummy : public DummyAdsEventHandler {
public:
    NativeAdEventHandler_Dummy()
        : DummyAdsEventHandler("NativeAdEventHandler_Dummy", "NativeAdEventHandler_Dummy",
                               ShowLine::WithCounts, std::nullopt) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
