/*
 * Opens a developer panel from a template and turns its button presses into ad manager calls,
 * writing what was asked and what came back into an on-screen log. The static handle _it holds the
 * open panel: Create fills it and OnClose empties it. The two full-screen requests answer through
 * a callback, which logs the result if the panel is still there.
 */
#include "framework/ads/AdTestUI.h"

#include "framework/ads/AdManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Ads {

namespace {

// The rewarded wait of the panel's requests.
constexpr float kRewardedTimeOutSeconds = 5.0f;

}  // namespace

void AdTestUI::Create() {
    if (_it) {
        return;
    }
    const platform::GameObject* prefab = platform::Resources::Load(PREFAB_PATH);
    if (prefab == nullptr) {
        platform::Log::Error(std::string("[Orrivane.AdTestUI.Create] STOP | no template at ") + PREFAB_PATH);
        return;
    }
    platform::GameObject* panel = platform::Object::Instantiate(*prefab);
    _it = panel->GetComponent<AdTestUI>();
}

void AdTestUI::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_log", _log);
}

void AdTestUI::Start() {
    platform::Object::DontDestroyOnLoad(&gameObject());
}

void AdTestUI::OnShowBanner() {
    AppendLog("AdManager.ShowBanner");
    if (!AdManager::Enable) {
        AppendLog("AdManager is disabled");
    }
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    AppendLog("AdManager.ShowInterstitial");
    if (!AdManager::Enable) {
        AppendLog("AdManager is disabled");
        return;
    }
    if (!AdManager::IsInterstitialReady()) {
        AppendLog("Interstitial is not ready");
        return;
    }
    // The answer can come on a later frame, when the panel may have been closed, so the callback
    // holds a Ref and tests it instead of using this.
    platform::Ref<AdTestUI> self = this;
    AdManager::ShowInterstitial(
        [self](bool shown) {
            if (self) {
                self->AppendLog(std::string("AdManager.ShowInterstitial.onComplete : ") +
                                (shown ? "True" : "False"));
            }
        },
        "", true, 0.0f);
}

void AdTestUI::OnShowRewardVideo() {
    AppendLog("AdManager.ShowRewardedVideo");
    if (!AdManager::Enable) {
        AppendLog("AdManager is disabled");
        return;
    }
    if (!AdManager::IsRewardedAdReady()) {
        AppendLog("RewardedVideo is not ready");
        return;
    }
    platform::Ref<AdTestUI> self = this;
    AdManager::ShowRewardedVideo(
        [self](AdManager::Code code) {
            if (self) {
                self->AppendLog("AdManager.ShowRewardedVideo.onComplete : " +
                                platform::Enum<AdManager::Code>::Name(code));
            }
        },
        "", true, kRewardedTimeOutSeconds);
}

void AdTestUI::OnClearLog() {
    if (_log) {
        _log->set_text("");
    }
}

void AdTestUI::OnClose() {
    // Emptied before the destroy, so that Create can open a new panel without waiting for the old
    // object to go.
    _it = nullptr;
    platform::Object::Destroy(&gameObject());
}

// Puts the line break before the text: after OnClearLog the log is empty, and adding "x" gives a
// break and then "x", so the first line shows blank. Without a log text the call does nothing.
void AdTestUI::AppendLog(const std::string& text) {
    if (_log) {
        _log->set_text(_log->text() + "\n" + text);
    }
}

}  // namespace Orrivane::Ads
