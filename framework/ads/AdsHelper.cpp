/*
 * Carries the game's ad requests to AdManager and brings the answers back. An interstitial request
 * passes the no-ads and switch checks, takes a number, starts a time-out, sets its lock and then
 * calls the manager; whichever of answer and time-out comes first takes the stored callback. A
 * rewarded request keeps its callback in the lambda given to the manager and has no time-out
 * routine here. Both kinds share the lock flags in Paused, and clearing the last flag stamps the
 * time of the last ad.
 */
#include "framework/ads/AdsHelper.h"

#include <utility>

#include "framework/ads/AdManager.h"
#include "framework/ads/PausedAdController.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/app/App.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/CollectionExtensions.h"
#include "framework/util/StringExtension.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/maths/Random.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::LaunchOps::Ads {

using Core::App;
using Core::User;
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using Orrivane::Ads::AdManager;

namespace {

// A developer switch counts only in a development build and only at exactly 1.
bool SwitchIsOn(const char* key) {
    return BuildTools::BuildSetting::IS_DEV() && platform::PlayerPrefs::GetInt(key, 0) == 1;
}

// Writes in any build, but outside a development build SwitchIsOn still answers false. Off is
// stored as 0; the key is not removed.
void SetSwitch(const char* key, bool on) {
    platform::PlayerPrefs::SetInt(key, on ? 1 : 0);
}

// Seconds since start-up, not clock time: the value means nothing in the next run of the
// application.
double Now() {
    return platform::Time::realtimeSinceStartupAsDouble();
}

}  // namespace

// ---- Banner ----

void AdsHelper::Banner::Load(EBannerPosition position) {
    if (IsLoaded) {
        return;
    }
    // Marks that a banner was asked for, not that one has arrived. A second Load with the other
    // position returns above, so BannerPositionEnum keeps the first one.
    IsLoaded = true;
    BannerPositionEnum = position;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? AdManager::BannerPosiiton::BOTTOM
                                                              : AdManager::BannerPosiiton::TOP);
}

void AdsHelper::Banner::Show() {
    if (!IsLoaded) {
        platform::Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
        return;
    }
    AdManager::ShowBanner();
}

void AdsHelper::Banner::Hide() {
    AdManager::HideBanner();
}

bool AdsHelper::Banner::IsVisibled() {
    return AdManager::IsVisibleBanner();
}

// ---- Interstitial ----

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, std::function<void()> done) {
    const std::string text = platform::Enum<EInterstitialPlacement>::Name(placement);
    auto& log = Printer().GetFuncPrinter("Show");
    log.Begin("placement: " + text);
    Request(text, std::move(done));
    log.End("placement: " + text);
}

void AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                           std::function<void()> done) {
    const std::string text = platform::Enum<EInterstitialPlacement>::Name(placement);
    auto& log = Printer().GetFuncPrinter("ShowWithProb");
    log.Begin("placement: " + text + ",  probKey: " + probKey);
    const int prob = Orrivane::Util::CollectionExtensions::IntValue(
        LaunchOps::Util::StringExtension::RemoteConfigToString(probKey));
    const int rand = platform::Random::Shared().Range(1, 100);
    log.Proc("prob: " + std::to_string(prob) + ",  rand: " + std::to_string(rand));
    // With prob 30, a roll of 30 shows the ad and a roll of 31 skips it. A prob of 0 is below the
    // lowest roll, 1, so it never shows one.
    if (prob < rand) {
        log.Stop("prob < rand");
        if (done) {
            done();
        }
        return;
    }
    Request(text, std::move(done));
    log.End("placement: " + text + ",  probKey: " + probKey);
}

void AdsHelper::Interstitial::Request(const std::string& placement, std::function<void()> done) {
    auto& log = Printer().GetFuncPrinter("_Show");
    log.Begin("placement: " + placement);
    // Both cases answer the caller at once, before Request returns, with no lock, no time-out and
    // no prompt event.
    if (HasNoAds() || IsOnSkippedCheat()) {
        log.Stop((HasNoAds() ? "Has No ads. placement: " : "Is on skipped cheat. placement: ") + placement);
        if (done) {
            done();
        }
        return;
    }
    platform::Resources::UnloadUnusedAssets();
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    // Wraps the caller's callback so that the avatar release follows it. releaseAvatar is read
    // when the wrapper runs, not when it is stored.
    _doneCallback = [done = std::move(done)] {
        if (done) {
            done();
        }
        if (releaseAvatar) {
            releaseAvatar();
        }
    };
    // The number goes to both the time-out and the manager's answer, so each can tell whether it
    // is still current. Once request 5 has followed request 4, an answer carrying 4 differs from
    // _request and leaves 5 alone.
    const int request = ++_request;
    App::SwapCoroutine(_coTimeOut, Co_TimeOut(request));
    // Set before the manager is called: if the answer came during that call, a lock set afterwards
    // would stay on.
    Paused::SetLock(Paused::ELockPlacement::AdsInterstitial, true);
    log.Call("AdManager.ShowInterstitialByCondition");
    AdManager::ShowInterstitialByCondition([request, placement] { Complete(request, placement); }, placement);
}

// Ends a request on the manager's answer: stops the time-out, clears the lock, then runs the
// stored callback. If the time-out has already answered the caller and no newer request came, the
// lock is still cleared here, but the callback is empty and does not run twice.
void AdsHelper::Interstitial::Complete(int request, const std::string& placement) {
    auto& log = Printer().GetFuncPrinter("_Show");
    log.Callback("AdManager.ShowInterstitialByCondition");
    // A late answer of a request whose time-out already ran leaves a newer request alone.
    if (request != _request) {
        return;
    }
    if (_coTimeOut.IsRunning()) {
        log.Proc("Cancel Co_TimeOut coroutine.");
    }
    App::ReleaseCoroutine(_coTimeOut);
    log.End("placement: " + placement);
    Paused::SetLock(Paused::ELockPlacement::AdsInterstitial, false);
    // The field is emptied before the callback runs, so a callback that starts a new request can
    // store its own without losing it on the way back.
    if (std::function<void()> callback = std::exchange(_doneCallback, nullptr)) {
        callback();
    }
}

// Answers the caller when the manager has been silent for kTimeOutSeconds. It takes the callback
// but leaves the lock to Complete. The number test keeps the time-out of an earlier request from
// taking the callback of a newer one.
platform::Routine AdsHelper::Interstitial::Co_TimeOut(int request) {
    auto& log = Printer().GetFuncPrinter("Co_TimeOut");
    log.Begin();
    co_await platform::WaitSeconds(kTimeOutSeconds);
    if (request == _request) {
        if (std::function<void()> callback = std::exchange(_doneCallback, nullptr)) {
            callback();
        }
    }
    log.End();
}

bool AdsHelper::Interstitial::IsAdReady() {
    return AdManager::IsInterstitialReady();
}

bool AdsHelper::Interstitial::HasNoAds() {
    return User::NoAds();
}

void AdsHelper::Interstitial::set_HasNoAds(bool value) {
    User::set_NoAds(value);
}

bool AdsHelper::Interstitial::IsOnSkippedCheat() {
    return SwitchIsOn(KEY_IS_SKIPPED_CHEAT);
}

void AdsHelper::Interstitial::set_IsOnSkippedCheat(bool value) {
    SetSwitch(KEY_IS_SKIPPED_CHEAT, value);
}

Orrivane::Util::LogClassPrinter& AdsHelper::Interstitial::Printer() {
    static Orrivane::Util::LogClassPrinter printer("AdsHelper.Interstitial", "ff6347");
    return printer;
}

// ---- RewardedVideo ----

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> done) {
    if (IsShowing) {
        return;
    }
    IsShowing = true;
    const std::string text = platform::Enum<ERewardedPlacement>::Name(placement);
    auto& log = Printer().GetFuncPrinter("Show");
    log.Begin("placement: " + text);
    if (placement == ERewardedPlacement::Unknown) {
        log.Error("placement is unknown.");
    }
    // IsShowing falls only after done has returned, so a Show made from inside done is dropped.
    // With the skip switch on, this runs inside Request and the flag is down again before Show
    // returns.
    Request(text, [done = std::move(done)](bool rewarded) {
        if (done) {
            done(rewarded);
        }
        IsShowing = false;
    });
    log.End("placement: " + text);
}

void AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement placement, const std::string& ext,
                                           std::function<void(bool)> done) {
    // The two parts are joined without a separator: RVItem with "_2" becomes "RVItem_2".
    const std::string text = platform::Enum<ERewardedPlacement>::Name(placement) + ext;
    auto& log = Printer().GetFuncPrinter("ShowWithExt");
    log.Begin("placement: " + platform::Enum<ERewardedPlacement>::Name(placement) + ",  extInfo: " + ext);
    if (placement == ERewardedPlacement::Unknown) {
        log.Error("placement is unknown.");
    }
    Request(text, std::move(done));
    log.End("placement: " + platform::Enum<ERewardedPlacement>::Name(placement) + ",  extInfo: " + ext);
}

void AdsHelper::RewardedVideo::Request(const std::string& placement, std::function<void(bool)> done) {
    auto& log = Printer().GetFuncPrinter("_Show");
    log.Begin("placement: " + placement);
    // The switch grants the reward at once: done hears true, while the lock, the analytics and
    // IsRewardShown stay untouched.
    if (IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        if (done) {
            done(true);
        }
        return;
    }
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    log.Call("AdManager.ShowRewardedVideo");
    Paused::SetLock(Paused::ELockPlacement::AdsRewardedVideo, true);
    AdManager::ShowRewardedVideo(
        [placement, done = std::move(done)](AdManager::Code code) {
            auto& answer = Printer().GetFuncPrinter("_Show");
            answer.Callback("AdManager.ShowRewardedVideo",
                            "result: " + platform::Enum<AdManager::Code>::Name(code));
            answer.End("placement: " + placement);
            Paused::SetLock(Paused::ELockPlacement::AdsRewardedVideo, false);
            const bool rewarded = code == AdManager::Code::REWARED;
            // The adapter reports the completion when the reward came; a second report here would count
            // every rewarded video twice.
            if (rewarded) {
                User::set_IsRewardShown(true);
            } else {
                AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, EErrorFromType::Unknown, 0,
                                                                      "");
            }
            if (done) {
                done(rewarded);
            }
        },
        placement, true, 5.0f);
}

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() {
    return SwitchIsOn(KEY_IS_SKIPPED_CHEAT);
}

void AdsHelper::RewardedVideo::set_IsOnSkippedCheat(bool value) {
    SetSwitch(KEY_IS_SKIPPED_CHEAT, value);
}

Orrivane::Util::LogClassPrinter& AdsHelper::RewardedVideo::Printer() {
    static Orrivane::Util::LogClassPrinter printer("AdsHelper.RewardedVideo", "ff8c00");
    return printer;
}

// ---- Paused ----

void AdsHelper::Paused::SetLock(ELockPlacement placement, bool on) {
    if (on) {
        _lockPlacements |= static_cast<int>(placement);
        return;
    }
    // With AdsInterstitial (1) and InAppPurchase (4) set, the field is 5. Clearing 1 leaves 4 and
    // stamps nothing; clearing 4 then gives 0 and sets LastTimeShown. The flags are bits, not
    // counts, so one clear undoes several sets of the same flag.
    _lockPlacements &= ~static_cast<int>(placement);
    if (_lockPlacements == 0) {
        LastTimeShown = Now();
    }
}

void AdsHelper::Paused::Init() {
    using Statics::DataBase;
    using Statics::RemoteConfig;
    if (IsInited) {
        return;
    }
    if (DataBase::ContainsKey<RemoteConfig>(RemoteConfig::PD_ON)) {
        IsEnabled = LaunchOps::Util::StringExtension::RemoteConfigToInt(RemoteConfig::PD_ON) == 1;
    }
    if (!IsEnabled) {
        IsInited = true;
        return;
    }
    if (User::NoAds()) {
        // IsInited stays false on this exit, so a later Init goes through the checks again.
        IsEnabled = false;
        return;
    }
    if (DataBase::ContainsKey<RemoteConfig>(RemoteConfig::PD_INTERVAL)) {
        Interval = Orrivane::Util::CollectionExtensions::FloatValue(
            LaunchOps::Util::StringExtension::RemoteConfigToString(RemoteConfig::PD_INTERVAL), 0.0f);
    }
    platform::GameObject* host = platform::GameObject::Create("PausedAd");
    _controller = host->AddComponent<PausedAdController>();
    // Keeps the host across scene changes; otherwise the controller would go with the scene it was
    // created in.
    platform::Object::DontDestroyOnLoad(host);
    IsInited = true;
}

}  // namespace Orrivane::LaunchOps::Ads
