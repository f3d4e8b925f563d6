/*
 * Answers ad requests without an ad: a show starts a coroutine on the app, which waits
 * kShowSeconds and then reports success to the callback. The arguments for placement, loading and
 * time-out play no part. Two shows in a row run side by side, and each gets its own answer.
 */
#include "framework/ads/Adapter/DummyAdapter.h"

#include <utility>

#include "framework/app/App.h"
#include "framework/app/User.h"
#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::Ads::Adapter {

void DummyAdapter::ShowInterstitial(std::function<void(bool)> callback,
                                    const std::string& /*interstitialPlacement*/, bool /*waitUntilLoaded*/,
                                    float /*timeOut*/) {
    Core::App::Coroutine(AnswerInterstitial(std::move(callback)));
}

void DummyAdapter::ShowRewardedVideo(std::function<void(AdManager::Code)> callback,
                                     const std::string& /*placement*/, bool /*waitUntilLoaded*/,
                                     float /*timeOut*/) {
    Core::App::Coroutine(AnswerRewardedVideo(std::move(callback)));
}

// The routines own what they answer and touch no adapter, so they may outlive it.
platform::Routine DummyAdapter::AnswerInterstitial(std::function<void(bool)> callback) {
    co_await platform::WaitSeconds(kShowSeconds);
    if (callback) {
        callback(true);
    }
}

platform::Routine DummyAdapter::AnswerRewardedVideo(std::function<void(AdManager::Code)> callback) {
    co_await platform::WaitSeconds(kShowSeconds);
    // The time moves before the callback runs, so a callback that reads LastAdTime already sees
    // this video. It moves with an empty callback too.
    Core::User::LastAdTime = platform::Time::realtimeSinceStartupAsDouble();
    if (callback) {
        callback(AdManager::Code::REWARED);
    }
}

}  // namespace Orrivane::Ads::Adapter
