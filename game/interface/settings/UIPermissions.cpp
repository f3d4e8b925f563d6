/*
 * Runs the web-indexing consent popup, from opening it to storing the answer and paying the
 * one-time ticket reward. `Init` must run on each opening, because the popup comes from a pool and
 * keeps its old state. Both answers close the popup through `Cancel` without waiting for the
 * handler. The opt-in result arrives in a callback that may find the popup gone, so the stored
 * preference, the user's balance and the save don't depend on it.
 */
#include "game/interface/settings/UIPermissions.h"

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/BrightDataHandler.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/interface/settings/UIPublicWebData.h"
#include "game/interface/settings/UISetting.h"
#include "game/park/TriggerManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/layout/RectTransform.h"

using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

namespace {

// Language text ids.
constexpr int kTitle = 26;
constexpr int kContext = 18;
constexpr int kReward = 25;
constexpr int kDisagree = 27;
constexpr int kAgree = 28;
constexpr int kPolicy = 19;

void SetLabel(platform::TextMeshProUGUI* label, const std::string& text) {
    if (label == nullptr) {
        return;
    }
    label->SetText(text);
    // Runs after the text is set, as the new text is what has to fit.
    LanguageManager::ResizeTextContent(*label);
}

// The link id under the pointer in `label`, or empty.
std::string LinkUnder(const platform::TextMeshProUGUI* label, platform::Vector2 point) {
    if (label == nullptr) {
        return "";
    }
    const int link = label->FindIntersectingLink(point);
    // A negative index means that no link was hit; index 0 is a valid link.
    return link >= 0 ? label->linkId(link) : "";
}

}  // namespace

// A missing preference reads as 0, the same as not opted in.
void UIPermissions::Awake() {
    isWebIndexing = platform::PlayerPrefs::GetInt(KeyStore::WEBINDEXING, 0);
}

// Opens the popup with no close action; a caller that needs one calls `Init` itself. Returns null,
// with a log line, when the pool gives no popup or the object lacks this component.
UIPermissions* UIPermissions::Open() {
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UIPermission");
    auto* consent = popup != nullptr ? popup->GetComponent<UIPermissions>() : nullptr;
    if (consent == nullptr) {
        platform::Log::Error(":::: no UIPermission template");
        return nullptr;
    }
    consent->Init(nullptr);
    return consent;
}

// Ends the web-indexing offer as a use, which hides the pickup and starts no further wait. Without
// a trigger manager, a registry or a timer of that kind there is nothing to hide.
void UIPermissions::HideWebIndexingPickup() {
    const auto* triggers = TALMERIX::Azurel::TriggerManager::Existing();
    if (triggers == nullptr || !triggers->RVCreatePoint) {
        return;
    }
    if (ObjectRVTimer* timer = triggers->RVCreatePoint->Timer(RVItemType::BrightData)) {
        timer->UseRV();
    }
}

void UIPermissions::Init(std::function<void()> action) {
    // A pooled popup still carries the flag of its last closing, and `Cancel` would ignore every
    // tap if it stayed set.
    closed_ = false;
    RewardSet();
    SetLabel(titleText.Get(), LanguageManager::GetLanguageData(kTitle));
    SetLabel(contextText.Get(), LanguageManager::GetLanguageData(kContext));
    SetLabel(rewardText.Get(), LanguageManager::GetLanguageData(kReward));
    SetLabel(rewardCountText.Get(), TALMERIX::ExtensionMethods::Convert(reward));
    SetLabel(dissAgreeText.Get(), LanguageManager::GetLanguageData(kDisagree));
    SetLabel(agreeText.Get(), LanguageManager::GetLanguageData(kAgree));
    SetLabel(policyText.Get(), LanguageManager::GetLanguageData(kPolicy));
    gameObject().SetActive(true);
    if (auto* hud = UIIndicator::Existing()) {
        hud->PopUpUI_Open(ui.Get());
    }
    // Replaces whatever action an earlier opening left behind; a null action simply means that
    // closing notifies nobody.
    cancelAction = std::move(action);
}

void UIPermissions::RewardSet() {
    if (!rewardGroup) {
        return;
    }
    // The reward is offered only until the first agreement, so later openings show the popup
    // without it.
    rewardGroup->gameObject().SetActive(!BrightDataHandler::IsAgreed());
    if (platform::Transform* parent = rewardGroup->parent()) {
        if (auto* rect = parent->gameObject().GetComponent<platform::RectTransform>()) {
            // Showing or hiding the group changes the space its siblings get, so the parent's
            // layout is rebuilt at once.
            TextRebuilder::LayoutRootRebuild(*rect);
        }
    }
}

// Finds the tapped link in the context text first and falls back to the policy text. A tap outside
// the links leaves the id empty and matches no branch.
void UIPermissions::OnPointerClick(platform::PointerEventData& eventData) {
    std::string link = LinkUnder(contextText.Get(), eventData.position);
    if (link.empty()) {
        link = LinkUnder(policyText.Get(), eventData.position);
    }
    if (link == "brightdata") {
        OpenPage("endpoints/webIndexingHome");
    } else if (link == "publicwebdata") {
        platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UIPublicWebData");
        if (auto* info = popup != nullptr ? popup->GetComponent<UIPublicWebData>() : nullptr) {
            info->Initialize();
        }
    } else if (link == "policy") {
        OpenPage("endpoints/webIndexingPrivacy");
    } else if (link == "eula") {
        OpenPage("endpoints/webIndexingLicence");
    }
}

// The address is looked up in the service settings by key; an absent or empty entry is logged with
// that key and opens nothing.
void UIPermissions::OpenPage(const char* key) {
    const auto url = platform::ServiceSettings::Get<std::string>(key, "");
    if (url.empty()) {
        platform::Log::Error(std::string("Error opening URL: no address under ") + key);
        return;
    }
    platform::Application::OpenURL(url);
}

// Reports the consent screen as shown, removes the pickup and closes the popup before it asks for
// the opt-in. Everything that depends on success, from the settings switch to the reward, waits
// for the callback.
void UIPermissions::AgreeBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    // The hook is optional, and calling an empty one would fail.
    if (BrightDataHandler::helper.notifyConsentShown) {
        BrightDataHandler::helper.notifyConsentShown();
    }
    HideWebIndexingPickup();
    Cancel();
    // The popup is already closed when the callback runs and may even be destroyed, so each use of
    // it below tests this reference.
    const platform::Ref<UIPermissions> self(this);
    BrightDataHandler::OptIn([self] {
        if (auto* setting = UISetting::Existing()) {
            setting->WebIndexingOnOff(true);
        }
        if (self) {
            self->isWebIndexing = 1;
        }
        platform::PlayerPrefs::SetInt(KeyStore::WEBINDEXING, 1);
        // Someone who agreed before, opted out and now agrees again gets the preference saved but
        // no second reward.
        if (BrightDataHandler::IsAgreed()) {
            platform::PlayerPrefs::Save();
            return;
        }
        // Set before the tickets are added, so a later opt-in takes the early return above.
        BrightDataHandler::set_IsAgreed(true);
        // The amount falls back to 3 when the popup is gone. A balance of 5 then becomes 8.
        const int tickets = self ? self->reward : 3;
        auto& user = TALMERIX::DB::DataManager::user;
        user.set_PassTicket(user.PassTicket() + static_cast<float>(tickets));
        // The tickets are granted above, so they must reach the file at once.
        TALMERIX::DB::DataManager::SaveUser_Data(false);
        if (auto* hud = UIIndicator::Existing(); hud != nullptr && self) {
            // The lambda captures nothing and takes its values as parameters, because a coroutine
            // keeps its parameters in its own frame, while captures would die with this temporary
            // lambda at the first suspension.
            [](UIIndicator& flights, platform::Ref<UIPermissions> popup, int amount) -> platform::Task<void> {
                co_await flights.MoneyMoveToUI(TALMERIX::DB::GoodsType::PassTicket, amount,
                                               popup->rewardTrf.Get());
                // The popup may vanish during the flight. If it is merely still closed from the
                // tap, `Cancel` returns at once.
                if (popup) {
                    popup->Cancel();
                }
            }(*hud, self, tickets)
                                                                                            .Forget();
        }
        // The agreement flag has just changed, so the reward group is brought up to date for the
        // next opening.
        if (self) {
            self->RewardSet();
        }
    });
}

// Turns the settings switch off and closes the popup without waiting for the opt-out, whose
// completion needs no follow-up here. The pickup and its timer are left alone, unlike after an
// agreement.
void UIPermissions::DisagreeBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    if (auto* setting = UISetting::Existing()) {
        setting->WebIndexingOnOff(false);
    }
    BrightDataHandler::OptOut([] {});
    Cancel();
}

void UIPermissions::Cancel() {
    // Makes closing a one-time step per opening, so the close action, the sound and the hub's call
    // can't run twice.
    if (closed_) {
        return;
    }
    closed_ = true;
    if (cancelAction) {
        // The action is moved out and the member emptied before the call, so it runs at most once
        // even if it comes back into this popup. `closed_` is already set by then, which ends a
        // nested `Cancel`.
        auto action = std::move(cancelAction);
        cancelAction = nullptr;
        action();
    }
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Cancel).Forget();
    // With a hub, the hub closes the popup and gets the object to return; without one the object
    // is only deactivated.
    if (auto* hud = UIIndicator::Existing()) {
        hud->PopUpUI_CloseToReturn(&gameObject(), ui.Get());
    } else {
        gameObject().SetActive(false);
    }
}

// Covers the reward amount and the references set up in the scene data. The close flag, the close
// action and `isWebIndexing` are run-time state, set by `Init`, `Awake` and the buttons, and are
// left out.
void UIPermissions::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("reward", reward);
    visitor.Field("ui", ui);
    visitor.Field("rewardGroup", rewardGroup);
    visitor.Field("titleText", titleText);
    visitor.Field("contextText", contextText);
    visitor.Field("rewardTrf", rewardTrf);
    visitor.Field("rewardText", rewardText);
    visitor.Field("rewardCountText", rewardCountText);
    visitor.Field("dissAgreeText", dissAgreeText);
    visitor.Field("agreeText", agreeText);
    visitor.Field("policyText", policyText);
}
