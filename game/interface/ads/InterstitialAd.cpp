/*
 * Switches the bottom banner on and off, plays single idle interstitials and asks for a store
 * review after a delay. The banner and review calls are static and need no instance, while an
 * interstitial keeps its completion callback in the instance. That callback lets the avatar move
 * again and then clears itself from the member.
 */
#include "game/interface/ads/InterstitialAd.h"

#include "framework/ads/AdsHelper.h"
#include "framework/ads/dis/DISManager.h"
#include "framework/app/User.h"
#include "game/characters/avatar/Player.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/services/Services.h"
#include "platform/services/review/Review.h"

namespace TALMERIX::Ads {

using Orrivane::LaunchOps::Ads::AdsHelper;

void InterstitialAd::BannerADStart() {
    if (Orrivane::Core::User::NoAds()) {
        return;
    }
    AdsHelper::Banner::Load(Orrivane::LaunchOps::Ads::EBannerPosition::Bottom);
    AdsHelper::Banner::Show();
    platform::Log::Info("<color=#00ff00>BANNEL OPEN!</color>");
}

void InterstitialAd::ADRemove() {
    if (auto* hub = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        hub->NoAdsPopUpBtnSetActive(false);
    }
    AdsHelper::Banner::Hide();
    Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISManager::Stop();
    platform::Log::Info("<color=#00ff00>광고 제거</color>");
}

void InterstitialAd::StopInterstitialAdLoop() {
    // An empty optional means that no loop exists; the reset below restores that state, so a
    // repeated call ends here.
    if (!InterstitialAdLoopCancel) {
        return;
    }
    platform::Log::Info("<color=#00ff00>광고 제거!</color>");
    InterstitialAdLoopCancel->Cancel();
    InterstitialAdLoopCancel.reset();
}

void InterstitialAd::PlayInterstitialAd() {
    // Tested before readiness, so an own loop is cancelled even when no ad is loaded.
    if (AdsHelper::Interstitial::IsOnSkippedCheat() || AdsHelper::Interstitial::HasNoAds()) {
        StopInterstitialAdLoop();
        return;
    }
    if (!AdsHelper::Interstitial::IsAdReady()) {
        return;
    }
    // The callback tests this reference before touching the member; freeing the avatar does not
    // depend on it.
    const platform::Ref<InterstitialAd> self(this);
    adRewordAction = [self] {
        platform::Log::Info("<color=#00ff00>전면광고 종료</color>");
        ::TALMERIX::Component::Players::Player::PlayerMove(true);
        if (self) {
            self->adRewordAction = nullptr;
        }
    };
    platform::Log::Info("<color=#00ff00>전면광고 송출</color>");
    AdsHelper::Interstitial::Show(Orrivane::LaunchOps::Ads::EInterstitialPlacement::ad_idle, adRewordAction);
}

void InterstitialAd::AppReviewEvent() {
    ReviewLater().Forget();
}

platform::Task<void> InterstitialAd::ReviewLater() {
    co_await platform::Tasks::Delay(kReviewDelay);
    // The review takes two steps: the request yields `info`, and only a NoError result passes it
    // on to the launch. The launch result changes nothing here.
    platform::Services::Get<platform::Review>().RequestReviewFlow([](platform::ReviewErrorCode code,
                                                                     int info) {
        if (code != platform::ReviewErrorCode::NoError) {
            platform::Log::Warning("[Review] the store gave no review flow; no prompt");
            return;
        }
        platform::Services::Get<platform::Review>().LaunchReviewFlow(info, [](platform::ReviewErrorCode) {});
    });
}

}  // namespace TALMERIX::Ads
