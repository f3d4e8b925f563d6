#pragma once

#include "framework/analytics/ErrorInfo.h"
#include "platform/services/analytics/GameAnalyticsAdEvent.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's reading of the ads SDKs' errors.
class GameAnalyticHelper {
public:
    // The no-ad reason of a mediation SDK error code; unknown for every other source.
    static platform::GAAdError GetAdError(const ErrorInfo& info);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
