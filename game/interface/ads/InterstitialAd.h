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

private:
    static platform::Task<void> ReviewLater();
};

}  // namespace TALMERIX::Ads
