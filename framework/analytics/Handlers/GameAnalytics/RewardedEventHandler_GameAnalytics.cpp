#include "framework/analytics/Handlers/GameAnalytics/RewardedEventHandler_GameAnalytics.h"

#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

RewardedEventHandler_GameAnalytics::RewardedEventHandler_GameAnalytics()
    : GameAnalyticsAdsEventHandler("RewardedEventHandler_GameAnalytics", platform::GAAdType::RewardedVideo,
                                   {.show = true, .complete = true, .failedComplete = true}) {}

std::optional<std::int64_t> RewardedEventHandler_GameAnalytics::ShowDuration(const std::string& placement) {
    // The timer of the placement is started and read at once: the show itself is all it measures.
    auto& service = platform::Services::Get<platform::GameAnalytics>();
    service.StartTimer(placement);
    return service.StopTimer(placement);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
