#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/AppOpenAdapter/IAppOpenAdapter.h"
#include "framework/app/LogClassPrinter.h"
#include "platform/services/appopen/AppOpenEvent.h"

namespace Orrivane::Ads::AppOpenAdapter {

// App-open ads of the second ads SDK: one ad held at a time, shown on request; the next one is loaded as
// soon as the shown one closes or fails to show. Its revenue goes to the install-attribution service.
class AdmobAdapter : public IAppOpenAdapter {
public:
    // An ad is held: loaded and not yet shown.
    bool hasAd = false;
    // The held ad is on screen.
    bool isShowingAd = false;

    bool IsAdAvailable() const override { return hasAd; }
    bool IsShowingAd() const override { return isShowingAd; }
    // Asks the SDK for an ad of this platform's unit; a completed load replaces a held ad.
    void LoadAd() override;
    // Shows the held ad unless there is none or one is on screen.
    void ShowAdIfAvailable() override;

private:
    // The SDK's answer to a load: its error message, or none when the ad is held.
    void OnLoaded(const std::optional<std::string>& error);
    // One full-screen callback of the shown ad.
    void OnEvent(const platform::AppOpenEvent& event);
    // The display failed: the ad is over and the next one is asked for.
    void OnFailedToPresent(const platform::AppOpenEvent& event);
    // The ad earned `event`'s value.
    static void OnPaid(const platform::AppOpenEvent& event);

    static Util::LogClassPrinter& Printer();

    // Answers still on their way when the adapter is replaced find this expired and are dropped.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Orrivane::Ads::AppOpenAdapter
