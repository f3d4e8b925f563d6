#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/ads/AdError.h"
#include "platform/services/ads/AdFormat.h"
#include "platform/services/ads/AdInfo.h"

namespace platform {

// What happened to an ad: the callbacks of the mediation SDK, for every format.
enum class AdEventType {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RevenuePaid,
    ReceivedReward,
    Expanded,
    Collapsed,
};

NLOHMANN_JSON_SERIALIZE_ENUM(AdEventType, {{AdEventType::Loaded, "OnAdLoaded"},
                                           {AdEventType::LoadFailed, "OnAdLoadFailed"},
                                           {AdEventType::Displayed, "OnAdDisplayed"},
                                           {AdEventType::DisplayFailed, "OnAdDisplayFailed"},
                                           {AdEventType::Clicked, "OnAdClicked"},
                                           {AdEventType::Hidden, "OnAdHidden"},
                                           {AdEventType::RevenuePaid, "OnAdRevenuePaid"},
                                           {AdEventType::ReceivedReward, "OnAdReceivedReward"},
                                           {AdEventType::Expanded, "OnAdExpanded"},
                                           {AdEventType::Collapsed, "OnAdCollapsed"}})

// One callback of the mediation SDK; `error` is set for the failures, the reward for ReceivedReward.
struct AdEvent {
    AdEventType type = AdEventType::Loaded;
    AdFormat format = AdFormat::Interstitial;
    AdInfo info{};
    AdError error{};
    // Label and amount of an earned reward.
    std::string rewardLabel{};
    int rewardAmount = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdEvent, type, format, info, error, rewardLabel, rewardAmount)

}  // namespace platform
