#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services/SimulatedService.h"
#include "platform/services/ads/AdMediation.h"

namespace platform {

// The mediation SDK offline: an ad loads after the format's delay and fills at its rate; a shown
// full-screen ad is displayed on the next frame, pays its revenue, may be clicked, earns its reward
// (rewarded videos) and hides after the format's duration; views reload at their refresh interval.
// Settings: the "AdMediation" section of services.json.
class SimulatedAdMediation : public AdMediation, private SimulatedService {
    // What the SDK holds for one ad unit.
    struct AdUnit {
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool isView = false;
        bool visible = false;
        // Raised when the view is removed: what was under way for the old view is dropped.
        int generation = 0;
    };

    std::function<void(const AdEvent&)> handler_;
    std::map<std::string, AdUnit> units_;

public:
    // Reads its settings from the current services.json.
    SimulatedAdMediation();

    // The AdMediation calls, simulated as above.
    void SetEventHandler(std::function<void(const AdEvent&)> handler) override;
    void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetVerboseLogging(bool verbose) override;
    void ShowMediationDebugger() override;
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                const std::string& value) override;
    void CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) override;
    void SetAdViewWidth(const std::string& adUnitId, float width) override;
    void SetAdViewBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowAdView(AdFormat format, const std::string& adUnitId) override;
    void HideAdView(AdFormat format, const std::string& adUnitId) override;
    void DestroyAdView(AdFormat format, const std::string& adUnitId) override;

private:
    // The format's setting at `key` ("interstitial/fillRate").
    double FormatSetting(AdFormat format, const std::string& key, double fallback) const;
    // The ad's details as the SDK reports them.
    AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
    // The error the settings give for `kind` ("noFill", "notReady", "displayFailed"), else `fallback`.
    AdError Error(const std::string& kind, const AdError& fallback) const;
    // Delivers `event` after `seconds`, then runs `after`; both are dropped when the unit's view was removed
    // in between.
    void Emit(double seconds, AdEvent event, std::function<void()> after = {});
    // Loads one ad of the unit after the format's delay, filled at the format's rate.
    void StartLoad(AdFormat format, const std::string& adUnitId);
    // Runs a shown full-screen ad from display to hide.
    void Present(AdFormat format, const std::string& adUnitId, const std::string& placement);
};

}  // namespace platform
