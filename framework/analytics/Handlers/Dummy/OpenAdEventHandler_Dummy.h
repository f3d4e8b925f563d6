#pragma once

#include "framework/analytics/Handlers/Dummy/DummyAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the app-open ad reports.
class OpenAdEventHandler_Dummy : public DummyAdsEventHandler {
public:
    OpenAdEventHandler_Dummy()
        : DummyAdsEventHandler("OpenAd", "OpenAdEventHandler_Dummy", ShowLine::Placement, std::nullopt) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
