#pragma once

#include "framework/analytics/Handlers/Dummy/DummyAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the banner reports (the class name is spelled so).
class BannerEventHanlder_Dummy : public DummyAdsEventHandler {
public:
    BannerEventHanlder_Dummy()
        : DummyAdsEventHandler("Banner", "BannerEventHanlder_Dummy", ShowLine::Placement, std::nullopt) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
