/*
 * Translates error codes of one ads source into the game-analytics service's no-ad reasons.
 */
#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticHelper.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using platform::GAAdError;

GAAdError GameAnalyticHelper::GetAdError(const ErrorInfo& info) {
    // Codes are read only together with their source, since the same number may mean something
    // else elsewhere: 509 gives NoFill from MaxSdk and Unknown from any other source.
    if (info.ErrorFromType != EErrorFromType::MaxSdk) {
        return GAAdError::Unknown;
    }
    switch (info.ErrorCode) {
        case 508:
        case 510:
            return GAAdError::InternalError;
        case 509:
            return GAAdError::NoFill;
        case 520:
            return GAAdError::Offline;
        case 524:
        case 526:
            return GAAdError::UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037:
            return GAAdError::InvalidRequest;
        default:
            return GAAdError::Unknown;
    }
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
