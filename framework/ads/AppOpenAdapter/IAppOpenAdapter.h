#pragma once

namespace Orrivane::Ads::AppOpenAdapter {

// One ads SDK's app-open ads as the app-open ad manager drives them.
class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;

    // An ad is loaded and not yet shown.
    virtual bool IsAdAvailable() const = 0;
    // An ad is on screen.
    virtual bool IsShowingAd() const = 0;
    // Asks for the next ad.
    virtual void LoadAd() = 0;
    // Shows the loaded ad, when there is one and none is on screen.
    virtual void ShowAdIfAvailable() = 0;
};

}  // namespace Orrivane::Ads::AppOpenAdapter
