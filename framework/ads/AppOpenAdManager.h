#pragma once

#include <memory>

#include "framework/ads/AppOpenAdapter/IAppOpenAdapter.h"

namespace Orrivane::Ads {

// The app-open ads of the start-up: the start-up sequence asks for the first ad, the loading screen waits
// a while for it and shows it at the end of loading, and the first stage load waits while it is on screen.
// One instance for the process, made on first use with the second ads SDK's adapter.
class AppOpenAdManager {
public:
    // The manager, made on first use.
    static AppOpenAdManager& Instance();

    // An ad is loaded; false without adapter.
    bool IsAdAvailable() const;
    // An ad is on screen; false without adapter.
    bool IsShowingAd() const;
    // Asks the adapter for an ad; nothing without adapter.
    void LoadAd();
    // Asks the adapter to show its ad; nothing without adapter.
    void ShowAdIfAvailable();

    // Puts `adapter` in place of the current one, dropping what the old one held; none leaves the manager
    // answering false and doing nothing.
    void SetAdapter(std::unique_ptr<AppOpenAdapter::IAppOpenAdapter> adapter);

private:
    AppOpenAdManager();

    std::unique_ptr<AppOpenAdapter::IAppOpenAdapter> adapter_;
};

}  // namespace Orrivane::Ads
