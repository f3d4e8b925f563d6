#pragma once

#include "framework/ads/Adapter/IAdapter.h"
#include "platform/core/routines/Routine.h"

namespace Orrivane::Ads::Adapter {

// An ad network that shows nothing: no ad is ever ready, and every show answers after 1 s as if its ad had
// run to the end (a rewarded video also moves the last ad time). Nothing refuses a second request.
class DummyAdapter : public IAdapter {
public:
    // How long a show takes.
    static constexpr float kShowSeconds = 1.0f;

    void OnApplicationPause(bool /*pauseStatus*/) override {}
    void Init() override {}
    void LoadBanner(AdManager::BannerPosiiton /*position*/, std::optional<float> /*bannerWidth*/) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial() override {}
    // Answers true after 1 s.
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                          bool waitUntilLoaded, float timeOut) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    bool IsRewardedVideoReady() override { return false; }
    // Moves the last ad time and answers REWARED after 1 s.
    void ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& placement,
                           bool waitUntilLoaded, float timeOut) override;
    bool IsMRECReady() override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}

private:
    static platform::Routine AnswerInterstitial(std::function<void(bool)> callback);
    static platform::Routine AnswerRewardedVideo(std::function<void(AdManager::Code)> callback);
};

}  // namespace Orrivane::Ads::Adapter
