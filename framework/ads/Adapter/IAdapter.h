#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/ads/AdManager.h"

namespace Orrivane::Ads::Adapter {

// One ad network as the ad manager drives it: interstitials, rewarded videos, the banner and the medium
// rectangle. Every show answers its callback once, unless a later rewarded request replaces it.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    // Starts the network's SDKs; once.
    virtual void Init() = 0;
    // Prepares the banner at `position`, `bannerWidth` points wide when given.
    virtual void LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    // Asks for the next interstitial.
    virtual void LoadInterstitial() = 0;
    // Shows an interstitial; `callback` receives true when the ad was shown and closed.
    virtual void ShowInterstitial(std::function<void(bool)> callback,
                                  const std::string& interstitialPlacement, bool waitUntilLoaded,
                                  float timeOut) = 0;
    // Ends the open interstitial request without answering it.
    virtual void HideInterstitial() = 0;
    // Ends the open interstitial request and answers it false.
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Shows a rewarded video; `callback` receives one result code.
    virtual void ShowRewardedVideo(std::function<void(AdManager::Code)> callback,
                                   const std::string& placement, bool waitUntilLoaded, float timeOut) = 0;
    virtual bool IsMRECReady() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Orrivane::Ads::Adapter
