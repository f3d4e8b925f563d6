#pragma once

#include <functional>
#include <string>

#include "platform/runtime/maths/Color.h"
#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdFormat.h"

namespace platform {

// The ad-mediation SDK: full-screen interstitials and rewarded videos, banners and medium rectangles,
// with their callbacks (loaded, failed, displayed, clicked, hidden, reward, revenue) delivered on the main
// thread through one event handler.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Receives every ad callback from now on.
    virtual void SetEventHandler(std::function<void(const AdEvent&)> handler) = 0;
    // Starts the SDK with its key; `onInitialized` runs once the SDK is ready.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
    // Tells the SDK whether the user consented to personalised ads.
    virtual void SetHasUserConsent(bool consent) = 0;
    // Tells the SDK whether the user opted out of the sale of personal data.
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // Turns the SDK's own verbose logging on or off.
    virtual void SetVerboseLogging(bool verbose) = 0;
    // Opens the SDK's mediation debugger.
    virtual void ShowMediationDebugger() = 0;

    // Asks for an ad of the unit (full-screen kinds, or a new ad for an existing view).
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    // True when a full-screen ad of the unit is loaded and not yet shown.
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) = 0;
    // Shows the unit's loaded full-screen ad for `placement`.
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
    // Passes an extra parameter (a header bid's answer or error) with the unit's next load.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    // Creates a banner or medium rectangle for the unit at `position`; it starts loading at once.
    virtual void CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) = 0;
    // Sets the width of the unit's banner, in points.
    virtual void SetAdViewWidth(const std::string& adUnitId, float width) = 0;
    // Sets the colour behind the unit's banner.
    virtual void SetAdViewBackgroundColor(const std::string& adUnitId, Color color) = 0;
    // Puts the unit's view on screen.
    virtual void ShowAdView(AdFormat format, const std::string& adUnitId) = 0;
    // Takes the unit's view off screen.
    virtual void HideAdView(AdFormat format, const std::string& adUnitId) = 0;
    // Removes the unit's view, so that the next CreateAdView starts a new one.
    virtual void DestroyAdView(AdFormat format, const std::string& adUnitId) = 0;
};

}  // namespace platform
