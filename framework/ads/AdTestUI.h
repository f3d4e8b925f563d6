#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace Orrivane::Ads {

// A developer panel for trying the ad manager by hand: show and hide the banner, show an interstitial or
// a rewarded video, and read what happened in its log. Its layout and buttons come from the template
// "AdTestUI", whose buttons call the handlers below.
class AdTestUI : public platform::Behaviour {
public:
    // The template's resource path.
    static constexpr const char* PREFAB_PATH = "AdTestUI";

    // The panel's log text.
    platform::Ref<platform::TextMeshProUGUI> _log;

    // Opens the panel when none is open.
    static void Create();
    // The open panel, or none.
    static AdTestUI* Current() { return _it.Get(); }

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    // Forgets the panel and destroys it.
    void OnClose();
    // Adds a line to the log.
    void AppendLog(const std::string& text);

    void Serialize(platform::FieldVisitor& visitor) override;
    // Keeps the panel across scene loads.
    void Start() override;

private:
    static inline platform::Ref<AdTestUI> _it;
};

}  // namespace Orrivane::Ads
