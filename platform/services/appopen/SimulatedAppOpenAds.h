#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/services/SimulatedService.h"
#include "platform/services/appopen/AppOpenAds.h"

namespace platform {

// The second ads SDK offline: a load answers after "loadDelay" and fills at "fillRate"; a shown ad opens on
// the next frame, records its impression, pays "valueMicros" of "currency" and closes after
// "showDuration". An in-game native ad loads after "loadDelay" and fills at "nativeFillRate", failing with
// "nativeLoadError". Settings: the "AppOpenAds" section of services.json.
class SimulatedAppOpenAds : public AppOpenAds, private SimulatedService {
    std::set<std::string> held_;

public:
    // Reads its settings from the current services.json.
    SimulatedAppOpenAds();

    // The AppOpenAds calls, simulated as above.
    void Initialize(std::function<void()> done) override;
    void InitializeNativeAds(std::function<void()> done) override;
    void LoadAd(const std::string& adUnitId,
                std::function<void(const std::optional<std::string>& error)> done) override;
    void Show(const std::string& adUnitId, std::function<void(const AppOpenEvent&)> onEvent) override;
    void LoadNativeAd(const std::string& adUnitId,
                      std::function<void(const std::optional<std::string>& error)> done) override;

private:
    // Draws a load against the fill rate setting: none when it fills, else the error setting's text.
    std::optional<std::string> DrawLoadError(std::string_view fillRate, std::string_view loadError);
    // Delivers `event` to `onEvent` after `seconds`.
    void Emit(double seconds, const AppOpenEvent& event,
              const std::function<void(const AppOpenEvent&)>& onEvent);
};

}  // namespace platform
