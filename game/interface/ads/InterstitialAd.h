#pragma once

#include <functional>
#include <optional>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Ads {

// The game's side of the ads outside the rewarded offers: the bottom banner, the ad removal after a
// purchase and the store-review prompt.
class InterstitialAd : public Singleton<InterstitialAd> {
public:
    // The cancel source of an own interstitial loop; nothing makes one, so it stays empty.
    std::optional<platform::CancellationTokenSource> InterstitialAdLoopCancel;
    // The completion chain of an idle interstitial.
    std::function<void()> adRewordAction;

    // Seconds of game time before the review prompt.
    static constexpr float kReviewDelay = 10.0f;

    // Loads and shows the bottom banner, unless the player removed the ads.
    static void BannerADStart();
    // The effects of a bought ad removal: the no-ads button and the banner go, the idle schedule stops.
    static void ADRemove();
    // Waits 10 s of game time, through a stage change, then asks the store's in-app review service for its
    // prompt. Fire and forget.
    static void AppReviewEvent();
    // Cancels the own interstitial loop when one exists.
    void StopInterstitialAdLoop();
    // Shows one idle interstitial when one is ready; the avatar may move again when it has closed.
    void PlayInterstitialAd();

private:
    static platform::Task<void> ReviewLater();
};

}  // namespace TALMERIX::Ads
