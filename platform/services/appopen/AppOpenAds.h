#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/appopen/AppOpenEvent.h"

namespace platform {

// The second ads SDK: app-open ads (one held ad per unit, shown on request) and the start of its in-game
// native ads.
class AppOpenAds {
public:
    virtual ~AppOpenAds() = default;

    // Starts the SDK; `done` runs once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // Starts the SDK's native in-game display ads; `done` runs once they are ready.
    virtual void InitializeNativeAds(std::function<void()> done) = 0;
    // Loads an app-open ad for the unit with an empty request; `done` receives the error message, or none
    // when the ad is held. A completed load replaces a held ad.
    virtual void LoadAd(const std::string& adUnitId,
                        std::function<void(const std::optional<std::string>& error)> done) = 0;
    // Shows the unit's held ad; `onEvent` receives its full-screen callbacks.
    virtual void Show(const std::string& adUnitId, std::function<void(const AppOpenEvent&)> onEvent) = 0;
    // Loads the in-game native ad of a unit; `done` receives the error message, or none when it loaded.
    virtual void LoadNativeAd(const std::string& adUnitId,
                              std::function<void(const std::optional<std::string>& error)> done) = 0;
};

}  // namespace platform
