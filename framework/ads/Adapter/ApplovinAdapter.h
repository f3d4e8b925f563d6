#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/ads/Adapter/IAdapter.h"
#include "framework/analytics/AnalyticsEnums.h"
#include "framework/app/LogClassPrinter.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/BidRequest.h"

namespace Orrivane::Ads::Adapter {

// The live adapter: it drives the ad-mediation SDK and, in front of it, the header bidder, whose answers
// go with the loads they bid for. Interstitials load ahead, retry failed loads with growing delays and may
// wait a while for a load when shown; rewarded videos answer 0.5 s after they close and move the
// interstitial cooldown by the "Style A" rule; the banner is created once per show cycle with a fresh bid.
// Its waits are routines on the app object. Main thread only.
class ApplovinAdapter : public IAdapter {
public:
    // The bidder's sizes for full-screen videos and banners.
    static constexpr int kVideoWidth = 320;
    static constexpr int kVideoHeight = 480;
    static constexpr int kBannerWidth = 320;
    static constexpr int kBannerHeight = 50;
    // The preference that marks the mediation debugger as opened once (development builds).
    static constexpr const char* KEY_SDK_TEST = "SDK_TEST";

    // Start-up; the bidder is asked for bids once it was started.
    bool _initializedAmazon = false;
    bool _isInitialized = false;

    // Interstitials.
    std::string _interstitialPlacement;
    // A request is open, from its acceptance to its answer.
    bool _interstitialShow = false;
    std::function<void(bool)> _interstitialCallback;
    platform::RoutineHandle _interstitialTimeOut;
    // The open request waits for a load to show it.
    bool _interstitialWaitsForLoad = false;
    int _retryAttempt = 0;
    bool _loadedAmazonInterstitial = false;

    // Rewarded videos.
    std::function<void(AdManager::Code)> _rewardedVideoCallback;
    bool _isRewarded = false;
    std::string _rewardedPlacement;
    float _dealyedLoadTimeRewardedVideo = 0.0f;
    // When the current video was handed to the SDK, on the real-time clock.
    double _rvDisplayStartTime = 0.0;
    bool _isLoadedAmazonRewardedVideo = false;
    // The one wait for a video to load.
    platform::RoutineHandle _rewardedWait;

    // The banner.
    bool _bannerProcLoading = false;
    bool _bannerLoaded = false;
    bool _bannerShow = false;
    bool _bannerReservedShow = false;
    // The SDK holds a banner view of ours.
    bool _bannerCreated = false;
    AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::BOTTOM;
    std::optional<float> _bannerWidth;

    // The medium rectangle.
    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;

    ApplovinAdapter();

    void OnApplicationPause(bool pauseStatus) override;
    void Init() override;
    void LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) override;
    void HideBanner() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                          bool waitUntilLoaded, float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    bool IsInterstitialReady() override;
    bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& placement,
                           bool waitUntilLoaded, float timeOut) override;
    bool IsMRECReady() override;
    void ShowMREC() override;
    void HideMREC() override;

    // The remote cooldown of interstitials ("IS_INTERVAL").
    static int InterstitialInterval();
    // "IS_ITV_A_ON" is 1 and "IS_ITV_A" is configured.
    static bool EnabledInterstitialIntervalWithA();
    // "IS_ITV_A" when Style A is on, else 0.
    static int InterstitialStyleAInterval();
    // Seconds until the interstitial cooldown is over, never below 0.
    static float RemainingInterstitialCooltime();

private:
    // The SDK is up: consent, the first loads, the views and (once) the debugger.
    void OnSdkInitialized();
    // One SDK callback, by the ad's format.
    void OnAdEvent(const platform::AdEvent& event);
    // The log lines of a bid's two answers; the failure line is followed by the bidder's error.
    struct BidLogs {
        std::string success;
        std::string failure;
    };
    // Asks the bidder for `request`; its answer or error goes with the unit's next load, then `then` runs.
    void Bid(platform::AdFormat format, const std::string& adUnitId, const platform::BidRequest& request,
             const BidLogs& logs, std::function<void()> then);

    void OnInterstitialEvent(const platform::AdEvent& event);
    // Shows the open request's ad when one is ready, else waits for a load or answers false.
    void PresentInterstitial(bool waitUntilLoaded, float timeOut);
    // Answers the open request with `shown` and closes it.
    void EndInterstitial(bool shown);
    platform::Routine InterstitialTimeOut(float seconds, std::weak_ptr<const bool> alive);
    platform::Routine RetryInterstitialLoad(float seconds, std::weak_ptr<const bool> alive);

    void OnRewardedEvent(const platform::AdEvent& event);
    void LoadRewardedAd();
    void LoadMaxWithAmazonRewardedAd();
    void LoadMaxRewardedAd();
    // Hands the ready video to the SDK; `afterWait` names the wait routine in the log.
    void DisplayRewardedVideo(bool afterWait);
    // Answers the open request with `code`, reporting the failure with `source`.
    void CancelRewardedVideo(Core::AnalyticsV2::EErrorFromType source, AdManager::Code code);
    // Moves the last ad time after a video closed.
    void ApplyStyleA();
    platform::Routine WaitRewardedVideo(float timeOut, std::weak_ptr<const bool> alive);
    platform::Routine DelayedRewardedLoad(float seconds, std::weak_ptr<const bool> alive);
    platform::Routine DispatchRewardedVideo(std::function<void(AdManager::Code)> callback,
                                            std::weak_ptr<const bool> alive);

    void OnBannerEvent(const platform::AdEvent& event);
    void CreateMaxBannerWithAmazon();
    void CreateMaxBanner();
    // The SDK banner on a black background, on screen.
    void PutBannerUp();

    void InitializeMREC();
    void OnMrecEvent(const platform::AdEvent& event);

    // Reports a paid impression to analytics and, for full-screen ads, to the publisher's records.
    static void OnRevenuePaid(const platform::AdEvent& event);

    static Util::LogClassPrinter& Printer();

    // Answers and routines still on their way when the adapter is replaced find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Orrivane::Ads::Adapter
