#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// What the host game hands the dynamic-interval manager: how to show an interstitial, whether one is
// ready, how to grant the popup's reward and where the popup view's template lies.
class DISContext {
public:
    // Whether interstitials are allowed (false once ads were removed).
    std::function<bool()> IsEnableInterstitial;
    // Shows an interstitial; calls its done callback exactly once when finished, whatever the outcome.
    std::function<void(std::function<void()> done)> TryShowInterstitial;
    // Whether an interstitial can be shown now.
    std::function<bool()> IsInterstitialReady;
    // Grants the popup's reward.
    std::function<void(std::int32_t rewardAmount)> RequestRewardDistribution;
    // Resource path of the popup view's template.
    std::function<std::string()> GetPopupViewPrefabPath;
    // True: show as soon as the interval is over and an ad is ready; false: wait for the host's command.
    bool AutoInterstitialExposure = false;

    // Throws std::invalid_argument naming the first callback that is empty, checked in this order.
    DISContext(std::function<bool()> onIsEnableInterstitial,
               std::function<void(std::function<void()>)> onTryShowInterstitial,
               std::function<bool()> onIsInterstitialReady,
               std::function<void(std::int32_t)> onRequeestRewardDistribution,
               std::function<std::string()> onGetPopupViewPrefabPath, bool autoInterstitialExposure);
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
