#pragma once

#include "platform/core/tasks/Task.h"

namespace TALMERIX::Ads {

// The game's side of the ads and the store-review prompt.
class InterstitialAd {
public:
    // Seconds of game time before the review prompt.
    static constexpr float kReviewDelay = 10.0f;

    // Waits 10 s of game time, through a stage change, then asks the store's in-app review service for its
    // prompt. Fire and forget.
    static void AppReviewEvent();
    // The effects of a bought ad removal, after the profile's flag is set: the HUD's no-ads button and the
    // banner go; the interstitial facade skips every interstitial of a no-ads profile from then on.
    static void ADRemove();

private:
    static platform::Task<void> ReviewLater();
};

}  // namespace TALMERIX::Ads
