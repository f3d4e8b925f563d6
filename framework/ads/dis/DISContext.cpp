/*
 * Takes over the host's callbacks and refuses to build a context that lacks one. The callbacks are
 * moved into the members first and checked afterwards, so code that holds a finished context can
 * call each of them without an emptiness test.
 */
#include "framework/ads/dis/DISContext.h"

#include <stdexcept>
#include <utility>

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

namespace {

// Throws `message` when `callback` is empty.
template <typename Callback>
void Require(const Callback& callback, const char* message) {
    if (!callback) {
        throw std::invalid_argument(message);
    }
}

}  // namespace

DISContext::DISContext(std::function<bool()> onIsEnableInterstitial,
                       std::function<void(std::function<void()>)> onTryShowInterstitial,
                       std::function<bool()> onIsInterstitialReady,
                       std::function<void(std::int32_t)> onRequeestRewardDistribution,
                       std::function<std::string()> onGetPopupViewPrefabPath, bool autoInterstitialExposure)
    : IsEnableInterstitial(std::move(onIsEnableInterstitial)),
      TryShowInterstitial(std::move(onTryShowInterstitial)),
      IsInterstitialReady(std::move(onIsInterstitialReady)),
      RequestRewardDistribution(std::move(onRequeestRewardDistribution)),
      GetPopupViewPrefabPath(std::move(onGetPopupViewPrefabPath)),
      AutoInterstitialExposure(autoInterstitialExposure) {
    // The checks read the members, because the parameters have already been moved from and say
    // nothing reliable by now. The first empty callback throws out of the constructor, so no
    // half-filled context exists: with both the first and third empty, the message names
    // onIsEnableInterstitial.
    Require(IsEnableInterstitial, "onIsEnableInterstitial must not be null.");
    Require(TryShowInterstitial, "onTryShowInterstitial must not be null.");
    Require(IsInterstitialReady, "onIsInterstitialReady must not be null.");
    Require(RequestRewardDistribution, "onRequeestRewardDistribution must not be null.");
    Require(GetPopupViewPrefabPath, "onGetPopupViewPrefabPath must not be null.");
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
