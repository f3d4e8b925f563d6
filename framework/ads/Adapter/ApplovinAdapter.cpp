/*
 * Runs interstitials, rewarded videos, the banner and the medium rectangle on the mediation SDK,
 * with an optional header bid before a load. Init wires the SDK's events to OnAdEvent, which
 * passes them to a handler per format. A full-screen request leaves its callback in a member, and
 * the event handlers, time-outs and cancels take it out to answer it. Closing either full-screen
 * kind also moves User::LastAdTime, from which the interstitial cooldown is counted. SDK callbacks
 * and coroutines test alive_ before they touch the adapter, since it may be gone by then.
 */
#include "framework/ads/Adapter/ApplovinAdapter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/ads/AdFunnel.h"
#include "framework/ads/Adapter/AdTraces.h"
#include "framework/ads/AmazonSetting.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/Handlers/OvAnalyticHelper.h"
#include "framework/app/App.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/StringExtension.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"
#include "platform/services/ads/AdMediation.h"
#include "platform/services/ads/HeaderBidder.h"
#include "platform/services/consent/ConsentPlatform.h"

namespace Orrivane::Ads::Adapter {

using BuildTools::BuildSetting;
using Code = AdManager::Code;
using Core::App;
using Core::User;
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using LaunchOps::Util::StringExtension;
using platform::AdEvent;
using platform::AdEventType;
using platform::AdFormat;
using platform::Log;
using Statics::RemoteConfig;

namespace {

// The mediation SDK as the bidder names its ad network.
constexpr const char* kBidderNetwork = "MAX";
// The extra parameters that carry a bid with the load it was made for.
constexpr const char* kBidResponse = "amazon_ad_response";
constexpr const char* kBidError = "amazon_ad_error";
// The longest wait between two interstitial retries is 2 to this power.
constexpr int kMaxRetryExponent = 6;
// How long a rewarded video's answer waits after its close, so that a late reward still counts.
constexpr float kRewardedDispatchSeconds = 0.5f;
// The wait before a rewarded load that follows a load that has not succeeded.
constexpr float kRewardedReloadSeconds = 5.0f;

platform::AdMediation& Sdk() {
    return platform::Services::Get<platform::AdMediation>();
}

platform::HeaderBidder& Bidder() {
    return platform::Services::Get<platform::HeaderBidder>();
}

// The performance traces of a full-screen ad kind; banners and rectangles are not traced.
const AdTraces* TracesOf(AdFormat format) {
    // Static, so the pointer that Bid's callbacks capture stays valid however late the bidder
    // answers.
    static const AdTraces interstitials("OV_IS");
    static const AdTraces rewarded("OV_RV");
    switch (format) {
        case AdFormat::Interstitial:
            return &interstitials;
        case AdFormat::Rewarded:
            return &rewarded;
        default:
            return nullptr;
    }
}

// Asks the SDK for a full-screen ad of the unit, timing the load.
void LoadFullScreenAd(AdFormat format, const std::string& adUnitId) {
    // TracesOf gives nullptr for banners and rectangles, so the format must be Interstitial or
    // Rewarded, here and in ShowFullScreenAd.
    TracesOf(format)->LoadStarted(adUnitId);
    Sdk().LoadAd(format, adUnitId);
}

// Ends or moves on the traces of a full-screen ad that an SDK event closes; the event's other work follows.
void TraceFullScreenEvent(const AdEvent& event) {
    // Dereferenced without a test because the callers are the interstitial and rewarded handlers,
    // and both formats have traces.
    const AdTraces& traces = *TracesOf(event.format);
    switch (event.type) {
        case AdEventType::Loaded:
            traces.Loaded(event.info);
            break;
        case AdEventType::LoadFailed:
            traces.LoadFailed(event.info, event.error);
            break;
        case AdEventType::DisplayFailed:
            traces.DisplayFailed(event.info, event.error);
            break;
        case AdEventType::Displayed:
            traces.Displayed(event.info);
            break;
        case AdEventType::Hidden:
            traces.Closed(event.info);
            break;
        default:
            break;
    }
}

// Shows the unit's full-screen ad at the placement, timing the show up to its display.
void ShowFullScreenAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    // Started before the SDK call, so that the trace covers the whole way to the display.
    TracesOf(format)->ShowStarted(placement, adUnitId);
    Sdk().ShowAd(format, adUnitId, placement);
}

// The one clock, in seconds, for User::LastAdTime and the video's start time; the cooldown sums
// subtract these from one another, so a time from another clock must not be mixed in.
double Now() {
    return platform::Time::realtimeSinceStartupAsDouble();
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string Seconds(double value) {
    return platform::Number::ToString(value);
}

platform::AdViewPosition ViewPosition(AdManager::BannerPosiiton position) {
    switch (position) {
        case AdManager::BannerPosiiton::TOP:
            return platform::AdViewPosition::TopCenter;
        case AdManager::BannerPosiiton::TOP_LEFT:
            return platform::AdViewPosition::TopLeft;
        case AdManager::BannerPosiiton::TOP_RIGHT:
            return platform::AdViewPosition::TopRight;
        case AdManager::BannerPosiiton::BOTTOM_LEFT:
            return platform::AdViewPosition::BottomLeft;
        case AdManager::BannerPosiiton::BOTTOM_RIGHT:
            return platform::AdViewPosition::BottomRight;
        // Takes BOTTOM as well as a value outside the enum.
        default:
            return platform::AdViewPosition::BottomCenter;
    }
}

// The consent the SDK is told: the consent platform's answer, and consent given while it has none.
bool HasUserConsent() {
    return platform::Services::Get<platform::ConsentPlatform>().Status() != platform::ConsentStatus::Required;
}

// The SDK key is a secret of the build: read from the service settings, never logged.
std::string SdkKey() {
    return platform::ServiceSettings::Get<std::string>("secrets/mediationSdkKey", "");
}

std::string BidErrorText(const platform::AdError& error) {
    return "error: " + error.name + ",  code: " + std::to_string(error.code) + ",  msg: " + error.message;
}

}  // namespace

// Gives the video's start time a value on the Now clock before any video is displayed, as
// ApplyStyleA subtracts from it.
ApplovinAdapter::ApplovinAdapter() : _rvDisplayStartTime(Now()) {}

// ---- start-up ----

void ApplovinAdapter::Init() {
    if (_isInitialized) {
        return;
    }
    Printer().Log("Init", "Initializing the mediation SDK");
    _isInitialized = true;
    // The bidder is set up ahead of the SDK, because OnSdkInitialized starts the first loads and
    // these look at _initializedAmazon. Without an app id the flag is not set here, and loads go
    // straight to the SDK.
    const std::string appId = AmazonSetting::AppId();
    if (!appId.empty()) {
        Bidder().Initialize(appId);
        Bidder().SetAdNetwork(kBidderNetwork);
        Bidder().EnableLogging(BuildSetting::IS_DEV());
        Bidder().EnableTesting(BuildSetting::IS_DEV());
        _initializedAmazon = true;
    }
    // The lambdas hold this as a plain pointer, so they also carry a weak pointer to alive_. Once
    // that has expired the adapter is destroyed and the event is dropped. Any new callback that
    // can outlive its call needs the same test.
    std::weak_ptr<const bool> alive = alive_;
    Sdk().SetEventHandler([this, alive](const AdEvent& event) {
        if (!alive.expired()) {
            OnAdEvent(event);
        }
    });
    // The SDK's own chatter is for development builds only.
    Sdk().SetVerboseLogging(BuildSetting::IS_DEV());
    // Comes after SetEventHandler, so that the events of the first loads already find their
    // handler.
    Sdk().Initialize(SdkKey(), [this, alive] {
        if (!alive.expired()) {
            OnSdkInitialized();
        }
    });
}

void ApplovinAdapter::OnSdkInitialized() {
    Log::Info("MAX SDK Initialized");
    // The consent flags are given before the loads below, so that the first ad requests are made
    // with them in place.
    Sdk().SetHasUserConsent(HasUserConsent());
    Sdk().SetDoNotSell(false);
    LoadInterstitial();
    LoadRewardedAd();
    InitializeMREC();
    // The stored flag makes the debugger open once per installation of a development build rather
    // than at every start; it opens again when the preference is removed.
    if (BuildSetting::IS_DEV() && platform::PlayerPrefs::GetInt(KEY_SDK_TEST, 0) == 0) {
        platform::PlayerPrefs::SetInt(KEY_SDK_TEST, 1);
        Sdk().ShowMediationDebugger();
    }
}

// Revenue for interstitials, rewarded videos and banners takes one common path and does not reach
// the format's handler. A rectangle's revenue event goes to OnMrecEvent, which logs it.
void ApplovinAdapter::OnAdEvent(const AdEvent& event) {
    if (event.type == AdEventType::RevenuePaid && event.format != AdFormat::MRec) {
        OnRevenuePaid(event);
        return;
    }
    switch (event.format) {
        case AdFormat::Interstitial:
            OnInterstitialEvent(event);
            break;
        case AdFormat::Rewarded:
            OnRewardedEvent(event);
            break;
        case AdFormat::Banner:
            OnBannerEvent(event);
            break;
        case AdFormat::MRec:
            OnMrecEvent(event);
            break;
    }
}

// Asks the bidder for a bid and then runs `then`, which starts the real load. Success and failure
// both lead there, so a failed bid costs the bid but not the ad. A caller's `then` may capture
// this, because it runs only after the alive test.
void ApplovinAdapter::Bid(AdFormat format, const std::string& adUnitId, const platform::BidRequest& request,
                          const BidLogs& logs, std::function<void()> then) {
    std::weak_ptr<const bool> alive = alive_;
    const AdTraces* traces = TracesOf(format);
    if (traces != nullptr) {
        traces->BidStarted(request.slotId);
    }
    Bidder().RequestBid(
        request,
        [alive, format, adUnitId, logs, then, traces](const std::string& response) {
            if (!alive.expired()) {
                if (traces != nullptr) {
                    traces->BidSucceeded();
                }
                Log::Info(logs.success);
                // The bid has to be attached before `then` runs, as the load that `then` starts is
                // the one meant to carry it. The failure branch attaches the error message in the
                // same way.
                Sdk().SetLocalExtraParameter(format, adUnitId, kBidResponse, response);
                then();
            }
        },
        [alive, format, adUnitId, logs, then, traces](const platform::AdError& error) {
            if (!alive.expired()) {
                if (traces != nullptr) {
                    traces->BidFailed(error);
                }
                Log::Info(logs.failure + BidErrorText(error));
                Sdk().SetLocalExtraParameter(format, adUnitId, kBidError, error.message);
                then();
            }
        });
}

// The held callback marks a rewarded video as requested or on screen: ShowRewardedVideo stores it,
// and the answer or the close takes it out. Pauses outside that span, or for a request made
// without a callback, are not reported.
void ApplovinAdapter::OnApplicationPause(bool pauseStatus) {
    if (_rewardedVideoCallback) {
        AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
    }
}

// ---- interstitials ----

void ApplovinAdapter::LoadInterstitial() {
    Log::Info("[ApplovinAdapter.LoadInterstitial] BEGIN.");
    const std::string unit = BuildSetting::INTERSTITIAL_AD_ID();
    if (unit.empty()) {
        Log::Info("[ApplovinAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
        return;
    }
    const std::string slot = AmazonSetting::InterstitialSlotId();
    // Three cases skip the bid: no bidder, no slot, or a bid already made in this run. The load
    // then goes to the SDK at once, which is also the way retries and reloads take after the first
    // bid.
    if (!_initializedAmazon || slot.empty() || _loadedAmazonInterstitial) {
        Log::Info("[ApplovinAdapter.LoadInterstitial] PROC. Try Load max interstitial.");
        LoadFullScreenAd(AdFormat::Interstitial, unit);
        return;
    }
    // Only the first interstitial load of a run goes through the bidder.
    _loadedAmazonInterstitial = true;
    Bid(AdFormat::Interstitial, unit,
        {.slotId = slot, .width = kVideoWidth, .height = kVideoHeight, .video = true},
        {"[ApplovinAdapter.LoadInterstitial] CALLBACK. OnSuccess Load Amazon",
         "[ApplovinAdapter.LoadInterstitial] CALLBACK. OnFailed Load amazon. "},
        [unit] { LoadFullScreenAd(AdFormat::Interstitial, unit); });
    Log::Info("[ApplovinAdapter.LoadInterstitial] PROC. Try load iterstitial with amazon. amazonISID: " +
              slot);
}

// Holds one interstitial request at a time. A call made while another is open, or while a rewarded
// video's callback is held, is answered false straight away and leaves the running request
// untouched. The funnel steps are sent on the way, so the last one sent shows how far a request
// came.
void ApplovinAdapter::ShowInterstitial(std::function<void(bool)> callback,
                                       const std::string& interstitialPlacement, bool waitUntilLoaded,
                                       float timeOut) {
    AdFunnel::Send(Core::AnalyticsV2::EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    if (_interstitialShow || _rewardedVideoCallback) {
        if (callback) {
            callback(false);
        }
        return;
    }
    AdFunnel::Send(Core::AnalyticsV2::EInterstitialAdsFunnel::ADFN_ISC_8_ID);
    if (BuildSetting::INTERSTITIAL_AD_ID().empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // A time-out left from an earlier request would otherwise end this one.
    App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialPlacement = interstitialPlacement;
    _interstitialCallback = std::move(callback);
    // The request is fully stored before PresentInterstitial, which may end it within the same
    // call when nothing is ready and no wait was asked for.
    _interstitialShow = true;
    PresentInterstitial(waitUntilLoaded, timeOut);
}

// Shows the ad if it is ready, ends the request with false if it may not wait, or else starts a
// load and a time-out. A waiting request passes here twice, the second time from the Loaded event,
// so it sends funnel step 9 twice.
void ApplovinAdapter::PresentInterstitial(bool waitUntilLoaded, float timeOut) {
    AdFunnel::Send(Core::AnalyticsV2::EInterstitialAdsFunnel::ADFN_ISC_9_READY);
    const std::string unit = BuildSetting::INTERSTITIAL_AD_ID();
    _interstitialWaitsForLoad = false;
    if (Sdk().IsAdReady(AdFormat::Interstitial, unit)) {
        AdFunnel::Send(Core::AnalyticsV2::EInterstitialAdsFunnel::ADFN_ISC_10_CALL);
        ShowFullScreenAd(AdFormat::Interstitial, unit, _interstitialPlacement);
        return;
    }
    if (!waitUntilLoaded) {
        EndInterstitial(false);
        return;
    }
    // The flag and the time-out are in place before the load starts, because the load's events
    // look at the flag to tell whether a request is waiting for them.
    _interstitialWaitsForLoad = true;
    _interstitialTimeOut = App::Coroutine(InterstitialTimeOut(timeOut, alive_));
    LoadInterstitial();
}

// The common end of a request: display failure, failed load, time-out, cancel and close all come
// here. With no request open it runs no callback, so calling it again does no harm to the caller.
void ApplovinAdapter::EndInterstitial(bool shown) {
    App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialShow = false;
    _interstitialWaitsForLoad = false;
    // The callback is moved out before it runs, after the flags are cleared. It is thus answered
    // once, and it may ask for another interstitial from inside the call.
    if (std::function<void(bool)> callback = std::exchange(_interstitialCallback, nullptr)) {
        callback(shown);
    }
}

// Ends a request that has waited its full time. EndInterstitial and the Loaded event release this
// coroutine, and the open-request test covers a run that comes after the request has ended.
platform::Routine ApplovinAdapter::InterstitialTimeOut(float seconds, std::weak_ptr<const bool> alive) {
    co_await platform::WaitSeconds(seconds);
    if (!alive.expired() && _interstitialShow) {
        Printer().Log("InterstitialTimeOut", "No interstitial loaded in " + Seconds(seconds) + " s");
        EndInterstitial(false);
    }
}

platform::Routine ApplovinAdapter::RetryInterstitialLoad(float seconds, std::weak_ptr<const bool> alive) {
    co_await platform::WaitSeconds(seconds);
    if (!alive.expired()) {
        LoadInterstitial();
    }
}

void ApplovinAdapter::OnInterstitialEvent(const AdEvent& event) {
    auto& interstitials = AnalyticsSender::AdsInterstitialEvent();
    TraceFullScreenEvent(event);
    switch (event.type) {
        case AdEventType::Loaded:
            Printer().Log("OnInterstitialLoadedEvent", "Interstitial ad is ready: " + event.info.adUnitId);
            _retryAttempt = 0;
            // Only a request waiting for this load goes on; one whose ad is on screen already has it.
            if (_interstitialShow && _interstitialWaitsForLoad) {
                App::ReleaseCoroutine(_interstitialTimeOut);
                // The second pass is told not to wait: if the ad were not ready after all, the
                // request would end with false instead of starting another load.
                PresentInterstitial(false, 0.0f);
            }
            break;
        case AdEventType::LoadFailed: {
            Printer().Log("OnInterstitialLoadFailedEvent", event.error.name + ": " + event.error.message);
            // Background loads have no placement of their own, so the failure is reported under
            // the one of the latest request.
            interstitials.FailedToLoad(_interstitialPlacement, EErrorFromType::MaxSdk, event.error.code,
                                       event.error.message);
            // The waiting flag is tested too, because a load that fails while this request's ad is
            // on screen must not end the request.
            if (_interstitialShow && _interstitialWaitsForLoad) {
                EndInterstitial(false);
            }
            // The count goes back to 0 at a successful load, so the failures after it wait 2, 4,
            // 8, 16, 32 and 64 seconds; the seventh and later ones stay at 64, as the exponent is
            // capped at 6. The retry runs whether or not a request is open.
            ++_retryAttempt;
            const float delay =
                std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, _retryAttempt)));
            App::Coroutine(RetryInterstitialLoad(delay, alive_));
            break;
        }
        case AdEventType::DisplayFailed:
            Printer().Log("OnInterstitialDisplayFailedEvent", event.error.name + ": " + event.error.message);
            interstitials.FailedToShow(_interstitialPlacement, EErrorFromType::MaxSdk, event.error.code,
                                       event.error.message);
            if (_interstitialShow) {
                EndInterstitial(false);
            }
            break;
        case AdEventType::Displayed:
            Printer().Log("OnInterstitialDisplayedEvent", "Interstitial opened");
            break;
        case AdEventType::Clicked:
            Printer().Log("OnInterstitialClickedEvent", "Interstitial clicked");
            interstitials.Click(event.info.adUnitId);
            break;
        case AdEventType::Hidden:
            Log::Info("Interstitial dismissed");
            // The close, not the display, answers the request with true. It also starts the load
            // of the next ad, and the cooldown is counted from this moment.
            EndInterstitial(true);
            LoadInterstitial();
            User::LastAdTime = Now();
            break;
        default:
            break;
    }
}

// Drops the request without answering: unlike EndInterstitial, the callback is discarded and its
// caller hears nothing. The SDK is not asked to take down an ad that is already on screen.
void ApplovinAdapter::HideInterstitial() {
    App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialShow = false;
    _interstitialWaitsForLoad = false;
    _interstitialCallback = nullptr;
}

// Answers an open request with false. If its ad is on screen, the later Hidden event finds no
// callback, but still starts the next load and moves User::LastAdTime.
void ApplovinAdapter::CancelInterstitial() {
    EndInterstitial(false);
}

bool ApplovinAdapter::IsInterstitialReady() {
    return Sdk().IsAdReady(AdFormat::Interstitial, BuildSetting::INTERSTITIAL_AD_ID());
}

// ---- rewarded videos ----

int ApplovinAdapter::InterstitialInterval() {
    return StringExtension::RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
}

// Both keys must be present before the switch is read, so a remote configuration that lacks either
// one leaves style A off.
bool ApplovinAdapter::EnabledInterstitialIntervalWithA() {
    using Statics::DataBase;
    return DataBase::ContainsKey<RemoteConfig>("IS_ITV_A_ON") &&
           DataBase::ContainsKey<RemoteConfig>("IS_ITV_A") &&
           StringExtension::RemoteConfigToInt("IS_ITV_A_ON") == 1;
}

// Gives 0 while style A is off; ApplyStyleA returns before using the value in that case, apart
// from logging it.
int ApplovinAdapter::InterstitialStyleAInterval() {
    return EnabledInterstitialIntervalWithA() ? StringExtension::RemoteConfigToInt("IS_ITV_A") : 0;
}

// With LastAdTime 100 and an interval of 60, the result is 30 at time 130 and 0 from time 160 on;
// the lower bound keeps a cooldown that is over from turning negative.
float ApplovinAdapter::RemainingInterstitialCooltime() {
    return static_cast<float>(std::max(0.0, User::LastAdTime + InterstitialInterval() - Now()));
}

bool ApplovinAdapter::IsRewardedVideoReady() {
    const std::string unit = BuildSetting::REWARDED_AD_ID();
    return !unit.empty() && Sdk().IsAdReady(AdFormat::Rewarded, unit);
}

// A rewarded load passes through three steps: this one tests the unit, LoadMaxWithAmazonRewardedAd
// makes the bid when one is due, and LoadMaxRewardedAd decides between loading now and loading
// after a delay.
void ApplovinAdapter::LoadRewardedAd() {
    Log::Info("[ApplovinAdapter.LoadRewardedAd] BEGIN.");
    if (BuildSetting::REWARDED_AD_ID().empty()) {
        Log::Info("[ApplovinAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");
        return;
    }
    Log::Info("[ApplovinAdapter.LoadRewardedAd] PROC. with amazon");
    LoadMaxWithAmazonRewardedAd();
    Log::Info("[ApplovinAdapter.LoadRewardedAd] END.");
}

void ApplovinAdapter::LoadMaxWithAmazonRewardedAd() {
    Log::Info("[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] BEGIN.");
    const std::string slot = AmazonSetting::RewardedVideoSlotId();
    if (!_initializedAmazon) {
        Log::Info("[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] STOP. amazon is not initialized.");
        LoadMaxRewardedAd();
        return;
    }
    // The flag is set before the first bid is requested, so one rewarded load per adapter goes
    // through the bidder, whether that bid succeeds or fails.
    if (_isLoadedAmazonRewardedVideo || slot.empty()) {
        Log::Info(
            "[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] STOP. already loaded or slot id is null. "
            "slotId: " +
            slot);
        LoadMaxRewardedAd();
        return;
    }
    _isLoadedAmazonRewardedVideo = true;
    const std::string unit = BuildSetting::REWARDED_AD_ID();
    Bid(AdFormat::Rewarded, unit,
        {.slotId = slot, .width = kVideoWidth, .height = kVideoHeight, .video = true},
        {"[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] CALLBACK. OnSuccess",
         "[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] CALLBACK OnFailed. "},
        [this] { LoadMaxRewardedAd(); });
    Log::Info("[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] PROC. load ad. slotid: " + slot);
    Log::Info("[ApplovinAdapter.LoadMaxWithAmazonRewardedAd] END.");
}

void ApplovinAdapter::LoadMaxRewardedAd() {
    Log::Info("[ApplovinAdapter.LoadMaxRewardedAd] BEGIN.");
    // The stored delay doubles as the record of an unanswered load. At 0 the load starts at once
    // and the delay becomes 5; a further load before a Loaded event then waits 5 seconds. Loaded
    // sets it back to 0, so the reload after a shown video is immediate while repeated failures
    // are spaced out.
    if (_dealyedLoadTimeRewardedVideo == 0.0f) {
        _dealyedLoadTimeRewardedVideo = kRewardedReloadSeconds;
        LoadFullScreenAd(AdFormat::Rewarded, BuildSetting::REWARDED_AD_ID());
    } else {
        App::Coroutine(DelayedRewardedLoad(_dealyedLoadTimeRewardedVideo, alive_));
    }
    Log::Info("[ApplovinAdapter.LoadMaxRewardedAd] STOP.");
}

platform::Routine ApplovinAdapter::DelayedRewardedLoad(float seconds, std::weak_ptr<const bool> alive) {
    co_await platform::WaitSeconds(seconds);
    if (!alive.expired()) {
        LoadFullScreenAd(AdFormat::Rewarded, BuildSetting::REWARDED_AD_ID());
    }
}

// Stores the request, then shows a ready video, refuses, or waits. A newer request overwrites the
// older one's callback without calling it, so answering the replaced caller is left to whoever
// calls this.
void ApplovinAdapter::ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                        bool waitUntilLoaded, float timeOut) {
    if (BuildSetting::REWARDED_AD_ID().empty()) {
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    Printer().Log("ShowRewardedVideo", "Rewarded video requested: " + placement);
    // One wait at a time: a wait left from a replaced request would answer the new one.
    App::ReleaseCoroutine(_rewardedWait);
    _rewardedPlacement = placement;
    _rewardedVideoCallback = std::move(callback);
    // Cleared for each request, so that a reward noted earlier is not credited to this video.
    _isRewarded = false;
    if (IsRewardedVideoReady()) {
        DisplayRewardedVideo(false);
        return;
    }
    Printer().Log("ShowRewardedVideo",
                  "No rewarded video is ready. waitUntilLoaded: " + BoolText(waitUntilLoaded));
    if (!waitUntilLoaded) {
        CancelRewardedVideo(EErrorFromType::MaxSdk, Code::LOAD_FAIL);
        return;
    }
    Printer().Log("ShowRewardedVideo", "Waiting for a load. timeOut: " + Seconds(timeOut));
    // No load is started here. The wait relies on the loads begun at SDK start-up and after closes
    // and failures.
    _rewardedWait = App::Coroutine(WaitRewardedVideo(timeOut, alive_));
}

void ApplovinAdapter::DisplayRewardedVideo(bool afterWait) {
    AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
    // ApplyStyleA uses this moment at the close, both to see how much cooldown had passed before
    // the video and to leave the video's own length out.
    _rvDisplayStartTime = Now();
    Log::Info(std::string("[Orrivane.ApplovinAdapter.ShowRewardedVideo] ") +
              (afterWait ? "after try load" : "adReady") + " | startTime: " + Seconds(_rvDisplayStartTime) +
              ", is cooltime: " + Seconds(RemainingInterstitialCooltime()));
    ShowFullScreenAd(AdFormat::Rewarded, BuildSetting::REWARDED_AD_ID(), _rewardedPlacement);
}

// Looks once per frame for a ready video and takes the frame time off the remainder. Readiness is
// tested first, so a video that arrives in the last frame is still shown. A timeOut of 0 ends in
// the first pass whose frame time is above zero.
platform::Routine ApplovinAdapter::WaitRewardedVideo(float timeOut, std::weak_ptr<const bool> alive) {
    float remaining = timeOut;
    while (!alive.expired()) {
        if (IsRewardedVideoReady()) {
            DisplayRewardedVideo(true);
            co_return;
        }
        remaining -= platform::Time::deltaTime();
        if (remaining < 0.0f) {
            CancelRewardedVideo(EErrorFromType::MaxSdk, Code::TIME_OUT);
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

// Ends a request that got no video. The answer code also serves as the error code in the analytics
// event: LOAD_FAIL is sent as 5 and TIME_OUT as 6.
void ApplovinAdapter::CancelRewardedVideo(EErrorFromType source, Code code) {
    Printer().Log("CancelRewardedVideo", "time: " + Seconds(Now()));
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, source,
                                                          static_cast<std::int32_t>(code), "");
    // Taken out before the call, so the callback runs once and may itself request a new video,
    // whose callback is then not overwritten.
    if (std::function<void(Code)> callback = std::exchange(_rewardedVideoCallback, nullptr)) {
        callback(code);
    }
}

void ApplovinAdapter::OnRewardedEvent(const AdEvent& event) {
    auto& rewarded = AnalyticsSender::AdsRewardedVideoEvent();
    TraceFullScreenEvent(event);
    switch (event.type) {
        case AdEventType::Loaded:
            Log::Info("Rewarded ad loaded");
            // Lets the next rewarded load start without a delay.
            _dealyedLoadTimeRewardedVideo = 0.0f;
            break;
        case AdEventType::LoadFailed:
            rewarded.FailedToLoad(_rewardedPlacement, EErrorFromType::MaxSdk, event.error.code,
                                  event.error.message);
            Log::Info("Rewarded ad failed to load with error code: " + event.error.name);
            // The delay is still set after a failed load, so this asks again after 5 seconds
            // rather than at once.
            LoadRewardedAd();
            break;
        case AdEventType::DisplayFailed:
            rewarded.FailedToShow(_rewardedPlacement, EErrorFromType::MaxSdk, event.error.code,
                                  event.error.message);
            Printer().Log("OnRewardedAdDisplayFailedEvent", event.error.name + ": " + event.error.message);
            if (std::function<void(Code)> callback = std::exchange(_rewardedVideoCallback, nullptr)) {
                callback(Code::LOAD_FAIL);
            }
            // The ad had loaded before it failed to display, so the delay is normally 0 and the
            // replacement load starts at once.
            LoadRewardedAd();
            break;
        case AdEventType::Displayed:
            Log::Info("Rewarded ad displayed");
            break;
        case AdEventType::ReceivedReward:
            Printer().Log("OnRewardedAdReceivedRewardEvent",
                          "amount: " + std::to_string(event.rewardAmount) + ",  label: " + event.rewardLabel);
            // Only noted here; the caller is told after the close, by DispatchRewardedVideo.
            _isRewarded = true;
            break;
        case AdEventType::Clicked:
            Printer().Log("OnRewardedAdClickedEvent", "network: " + event.info.networkName);
            rewarded.Click(event.info.adUnitId);
            break;
        case AdEventType::Hidden:
            Printer().Log("OnRewardedAdHiddenEvent", "Rewarded video closed");
            // The callback leaves the member at the close, not when the answer is given. From here
            // on an interstitial request is no longer refused because of this video, and pauses
            // are no longer reported for it.
            App::Coroutine(DispatchRewardedVideo(std::exchange(_rewardedVideoCallback, nullptr), alive_));
            ApplyStyleA();
            LoadRewardedAd();
            break;
        default:
            break;
    }
}

// Answers a closed video half a second later. A reward event that comes 0.2 seconds after the
// close still sets _isRewarded in time and yields REWARED; without one the answer is SUCCESS. The
// callback is passed in because the member may belong to a newer request by then.
platform::Routine ApplovinAdapter::DispatchRewardedVideo(std::function<void(Code)> callback,
                                                         std::weak_ptr<const bool> alive) {
    co_await platform::WaitSeconds(kRewardedDispatchSeconds);
    if (alive.expired()) {
        co_return;
    }
    Log::Info("DispatchRewardedVideo _isRewarded: " + BoolText(_isRewarded));
    // Read and cleared in one step, so the same reward is not counted for a later close.
    const bool rewarded = std::exchange(_isRewarded, false);
    if (rewarded) {
        AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    }
    if (callback) {
        callback(rewarded ? Code::REWARED : Code::SUCCESS);
    }
}

// Sets the interstitial cooldown after a rewarded video has closed. With style A off the video
// counts like an interstitial and the full interval starts anew. With it on, the result depends on
// whether more than half of the interval had passed when the video was displayed.
void ApplovinAdapter::ApplyStyleA() {
    constexpr const char* kClosed = "[Orrivane.ApplovinAdapter.RewardedVideoAdClosedEvent] ";
    const int interval = InterstitialInterval();
    const int styleA = InterstitialStyleAInterval();
    Log::Info(std::string(kClosed) + "PROC | Interval A");
    Log::Info("[Orrivane.ApplovinAdapter.RewardedVideoAdCloseEvent]  - info | interval: " +
              std::to_string(interval) + ",  ITV-A ON: " + BoolText(EnabledInterstitialIntervalWithA()) +
              ",  ITV-A value: " + std::to_string(styleA));
    const double now = Now();
    if (!EnabledInterstitialIntervalWithA()) {
        Log::Info(std::string(kClosed) + " - disabled Style A");
        User::LastAdTime = now;
        return;
    }
    // Measured up to the display, not the close, so the video's length does not push the value
    // over the half. The bound gives 0 if LastAdTime was moved after the video's start.
    const double elapsed = std::max(0.0, _rvDisplayStartTime - User::LastAdTime);
    Log::Info(std::string(kClosed) + " - has Style A | elapsed: " + Seconds(elapsed) +
              ",  startTime: " + Seconds(_rvDisplayStartTime) + ",  now: " + Seconds(now));
    if (elapsed > interval * 0.5) {
        // Places LastAdTime so that exactly styleA seconds remain. With an interval of 60, styleA
        // 20 and 40 seconds elapsed, 40 is above 30 and LastAdTime becomes now - 40, which leaves
        // 20 of the 60 seconds.
        User::LastAdTime = now + styleA - interval;
        Log::Info(std::string(kClosed) + " - run Style A | now: " + Seconds(now) + ",  lastAdTime: " +
                  Seconds(User::LastAdTime) + ",  cooltime: " + Seconds(RemainingInterstitialCooltime()));
        return;
    }
    // The time spent in the video does not count towards the cooldown.
    const double before = User::LastAdTime;
    // Shifts the cooldown by the length of the video. With LastAdTime 100, an interval of 60, a
    // display at 110 and a close at 140, LastAdTime becomes 130, and the 50 seconds left at the
    // display are still left at the close.
    User::LastAdTime += now - _rvDisplayStartTime;
    Log::Info(std::string(kClosed) + " - run Org Value | now: " + Seconds(now) + ",  before-LastAdTime: " +
              Seconds(before) + ",  after-LastAdTime: " + Seconds(User::LastAdTime) +
              ",  cooltime: " + Seconds(RemainingInterstitialCooltime()));
}

// ---- the banner ----

void ApplovinAdapter::LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) {
    Log::Info("[ApplovinAdapter.LoadBanner] BEGIN.");
    if (BuildSetting::BANNER_AD_ID().empty()) {
        Log::Info("[ApplovinAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
        return;
    }
    // One flag covers the time until the view is made, the other the time after it. A second call
    // in either state returns before the position and width are stored, so a banner loaded at TOP
    // stays there until HideBanner clears _bannerLoaded and a new load can take another position.
    if (_bannerLoaded || _bannerProcLoading) {
        Log::Info("[ApplovinAdapter.LoadBanner] BEGIN. already loaded banner.");
        return;
    }
    _bannerWidth = bannerWidth;
    _bannerPosition = position;
    _bannerProcLoading = true;
    Log::Info("[ApplovinAdapter.LoadBanner] PROC. with amazon");
    CreateMaxBannerWithAmazon();
    Log::Info("[ApplovinAdapter.LoadBanner] END.");
}

// Unlike the full-screen kinds, the banner has no flag that limits it to one bid: a bid is
// requested for each new view, as long as the bidder is set up and there is a slot.
void ApplovinAdapter::CreateMaxBannerWithAmazon() {
    Log::Info("[ApplovinAdapter.CreateMaxBannerWithAmazon] BEGIN.");
    const std::string slot = AmazonSetting::BannerSlotId();
    if (!_initializedAmazon) {
        Log::Info("[ApplovinAdapter.CreateMaxBannerWithAmazon] STOP. amazon is not initialized.");
        CreateMaxBanner();
        return;
    }
    if (slot.empty()) {
        Log::Info("[ApplovinAdapter.CreateMaxBannerWithAmazon] STOP. amazon slot id is null or empty.");
        CreateMaxBanner();
        return;
    }
    const std::string unit = BuildSetting::BANNER_AD_ID();
    Bid(AdFormat::Banner, unit,
        {.slotId = slot, .width = kBannerWidth, .height = kBannerHeight, .video = false},
        {"[ApplovinAdapter.CreateMaxBannerWithAmazon] CALLBACK. OnSuccess.",
         "[ApplovinAdapter.CreateMaxBannerWithAmazon] CALLBACK. OnFailed. "},
        [this] { CreateMaxBanner(); });
    Log::Info("[ApplovinAdapter.CreateMaxBannerWithAmazon] PROC. try load ad. slotid: " + slot);
}

void ApplovinAdapter::CreateMaxBanner() {
    Log::Info("[ApplovinAdapter.CreateMaxBanner] BEGIN.");
    // Every way out of the creation ends it, or a later show would find it under way for ever.
    _bannerProcLoading = false;
    // A Loaded event of an earlier view can set the flag while the bid is still out; the existing
    // view is then kept.
    if (_bannerLoaded) {
        return;
    }
    const std::string unit = BuildSetting::BANNER_AD_ID();
    const platform::AdViewPosition position = ViewPosition(_bannerPosition);
    // The position must serialise to a JSON string, because get<std::string> throws on a number,
    // which is what an enum without a string mapping becomes.
    Log::Info("[ApplovinAdapter.CreateMaxBanner] PROC. banner pos: " +
              nlohmann::json(position).get<std::string>());
    // A hidden banner's view is removed before the new one is made, so that only one is ever up.
    if (std::exchange(_bannerCreated, true)) {
        Sdk().DestroyAdView(AdFormat::Banner, unit);
    }
    if (_bannerWidth) {
        Sdk().SetAdViewWidth(unit, *_bannerWidth);
    }
    Sdk().CreateAdView(AdFormat::Banner, unit, position);
    _bannerLoaded = true;
    // A show that came before the view existed is carried out now. _bannerLoaded is set above, so
    // ShowBanner takes its loaded branch and does not start another load.
    if (std::exchange(_bannerReservedShow, false)) {
        ShowBanner();
    }
    Log::Info("[ApplovinAdapter.CreateMaxBanner] END.");
}

// Puts a loaded banner up, or reserves the show and starts a load. If a load is already under way
// LoadBanner returns early, and the pending creation picks up the reservation.
void ApplovinAdapter::ShowBanner() {
    Log::Info("[OV.ApplovinAdapter.ShowBanner] BEGIN");
    _bannerShow = true;
    if (_bannerLoaded) {
        Log::Info("[OV.ApplovinAdapter.ShowBanner] is loaded banner");
        PutBannerUp();
    } else {
        Log::Info("[OV.ApplovinAdapter.ShowBanner] is not loaded banner");
        _bannerReservedShow = true;
        LoadBanner(_bannerPosition, _bannerWidth);
    }
    Log::Info("[OV.ApplovinAdapter.ShowBanner] END");
}

// Clears the loaded flag as well, so the next show makes a new view, and with it a new bid if
// there is a bidder. A creation waiting for its bid is not stopped: it still makes the view, but
// without the reservation it does not show it.
void ApplovinAdapter::HideBanner() {
    Log::Info("[OV.ApplovinAdapter.HideBanner] BEGIN");
    _bannerReservedShow = false;
    _bannerLoaded = false;
    _bannerShow = false;
    Sdk().HideAdView(AdFormat::Banner, BuildSetting::BANNER_AD_ID());
    Log::Info("[OV.ApplovinAdapter.HideBanner] END");
}

void ApplovinAdapter::PutBannerUp() {
    const std::string unit = BuildSetting::BANNER_AD_ID();
    Sdk().SetAdViewBackgroundColor(unit, platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Sdk().ShowAdView(AdFormat::Banner, unit);
}

void ApplovinAdapter::OnBannerEvent(const AdEvent& event) {
    switch (event.type) {
        case AdEventType::Loaded: {
            auto& log = Printer().GetFuncPrinter("BannerAdLoadedEvent");
            log.Begin();
            // Also set for an ad that arrives after a hide, in which case the next show reuses the
            // existing view.
            _bannerLoaded = true;
            Printer().Log("BannerAdLoadedEvent", "Banner ad loaded: " + event.info.adUnitId);
            // Tests the wish to show, not the load, so an ad that arrives after HideBanner does
            // not bring the banner back. While the banner is wanted, a further Loaded event
            // reports another show.
            if (_bannerShow) {
                AnalyticsSender::AdsBannerEvent().Show(event.info.adUnitId);
                PutBannerUp();
            }
            log.End();
            break;
        }
        case AdEventType::LoadFailed: {
            auto& log = Printer().GetFuncPrinter("BannerAdLoadFailedEvent");
            log.Begin();
            // Makes the next ShowBanner build a new view instead of showing one without an ad.
            _bannerLoaded = false;
            Printer().Log("BannerAdLoadFailedEvent", event.error.name + ": " + event.error.message);
            log.End();
            break;
        }
        case AdEventType::Clicked:
            Printer().Log("BannerAdClickedEvent", "Banner clicked");
            AnalyticsSender::AdsBannerEvent().Click(event.info.adUnitId);
            break;
        case AdEventType::Expanded:
            Log::Info("[Orrivane.ApplovinAdapter.OnAdExpandedEvent] BEGIN");
            Log::Info("[Orrivane.ApplovinAdapter.OnAdExpandedEvent] END");
            break;
        case AdEventType::Collapsed:
            Log::Info("[Orrivane.ApplovinAdapter.OnAdCollapsedEvent] BEGIN");
            Log::Info("[Orrivane.ApplovinAdapter.OnAdCollapsedEvent] END");
            break;
        default:
            break;
    }
}

// ---- the medium rectangle ----

void ApplovinAdapter::InitializeMREC() {
    // Makes the rectangle's view once, at the bottom centre, when the SDK has started. The view is
    // not shown here: ShowMREC does that after a Loaded event has set _isLoadedMREC. With no ad
    // unit _isInitedMREC is not set, so IsMRECReady stays false.
    auto& log = Printer().GetFuncPrinter("InitializeMREC");
    log.Begin();
    if (_isInitedMREC) {
        log.End("Already initialized");
        return;
    }
    const std::string unit = BuildSetting::MREC_AD_ID();
    if (unit.empty()) {
        log.End("MREC Uint id is null or empty.");
        return;
    }
    _isInitedMREC = true;
    _isLoadedMREC = false;
    Sdk().CreateAdView(AdFormat::MRec, unit, platform::AdViewPosition::BottomCenter);
    log.End();
}

// Most cases only choose the name for the shared log lines at the end. A failed load logs on its
// own and returns, and an event type not listed returns without logging, so function is set
// whenever the end is reached.
void ApplovinAdapter::OnMrecEvent(const AdEvent& event) {
    const std::string unit = "adUnitId: " + event.info.adUnitId;
    const char* function = nullptr;
    switch (event.type) {
        case AdEventType::Loaded:
            function = "OnMRecAdLoadedEvent";
            _isLoadedMREC = true;
            break;
        case AdEventType::LoadFailed: {
            auto& log = Printer().GetFuncPrinter("OnMRecAdLoadFailedEvent");
            log.Begin(unit + ",  errorCode: " + std::to_string(event.error.code) +
                      ",  errorMsg: " + event.error.message);
            // Asks for the same unit again without a delay; _isLoadedMREC keeps its value, so a
            // rectangle that had loaded earlier still counts as ready.
            Sdk().LoadAd(AdFormat::MRec, event.info.adUnitId);
            log.End();
            return;
        }
        case AdEventType::Clicked:
            function = "OnMRecAdClickedEvent";
            break;
        case AdEventType::RevenuePaid:
            function = "OnMRecAdRevenuePaidEvent";
            break;
        case AdEventType::Expanded:
            function = "OnMRecAdExpandedEvent";
            break;
        case AdEventType::Collapsed:
            function = "OnMRecAdCollapsedEvent";
            break;
        default:
            return;
    }
    auto& log = Printer().GetFuncPrinter(function);
    log.Begin(unit);
    log.End(unit);
}

bool ApplovinAdapter::IsMRECReady() {
    return _isInitedMREC && _isLoadedMREC;
}

void ApplovinAdapter::ShowMREC() {
    auto& log = Printer().GetFuncPrinter("ShowMREC");
    log.Begin();
    if (!IsMRECReady()) {
        log.Stop("is not ready.");
        return;
    }
    // Keeps the show and hide calls to the SDK in pairs: HideMREC clears the flag and refuses in
    // turn when nothing is showing.
    if (_isShowingMREC) {
        log.Stop("Already showing.");
        return;
    }
    _isShowingMREC = true;
    Sdk().ShowAdView(AdFormat::MRec, BuildSetting::MREC_AD_ID());
    log.End();
}

void ApplovinAdapter::HideMREC() {
    auto& log = Printer().GetFuncPrinter("HideMREC");
    log.Begin();
    if (!IsMRECReady()) {
        log.Stop("is not ready.");
        return;
    }
    if (!_isShowingMREC) {
        log.Stop("is not showing");
        return;
    }
    _isShowingMREC = false;
    Sdk().HideAdView(AdFormat::MRec, BuildSetting::MREC_AD_ID());
    log.End();
}

// ---- revenue ----

void ApplovinAdapter::OnRevenuePaid(const AdEvent& event) {
    using Core::AnalyticsV2::Handlers::OvAnalyticHelper;
    const platform::AdInfo& info = event.info;
    const Core::AnalyticsV2::RevenuePaidInfo paid(info.networkName, info.adUnitId, info.placement,
                                                  info.networkPlacement, info.revenue);
    // An empty waterfall name is passed on as no value, so that the analytics helper can tell it
    // from a name.
    const std::optional<std::string> waterfall =
        info.waterfallName.empty() ? std::nullopt : std::optional<std::string>(info.waterfallName);
    switch (event.format) {
        case AdFormat::Interstitial:
            AnalyticsSender::AdsInterstitialEvent().RevenuePaid(info.adUnitId, paid);
            // The full-screen kinds are reported twice, to their own event and to
            // OvAnalyticHelper; the banner goes to its own event only.
            OvAnalyticHelper::Log(OvAnalyticHelper::AdFormat::interstitial, info.placement, info.adUnitId,
                                  info.networkName, info.networkPlacement, waterfall, info.revenue);
            break;
        case AdFormat::Rewarded:
            AnalyticsSender::AdsRewardedVideoEvent().RevenuePaid(info.adUnitId, paid);
            OvAnalyticHelper::Log(OvAnalyticHelper::AdFormat::reward, info.placement, info.adUnitId,
                                  info.networkName, info.networkPlacement, waterfall, info.revenue);
            break;
        case AdFormat::Banner:
            AnalyticsSender::AdsBannerEvent().RevenuePaid(info.adUnitId, paid);
            break;
        // Not reached from OnAdEvent, which sends rectangle revenue to OnMrecEvent; the case
        // completes the switch over the formats.
        case AdFormat::MRec:
            break;
    }
}

// The printer is made at the first call and shared by the later ones, so the references that
// GetFuncPrinter's callers hold come from one object.
Util::LogClassPrinter& ApplovinAdapter::Printer() {
    static Util::LogClassPrinter printer("Ads.Adapter.Applovin", "#afeeee");
    return printer;
}

}  // namespace Orrivane::Ads::Adapter
