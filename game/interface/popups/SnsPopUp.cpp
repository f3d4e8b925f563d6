/*
 * Shows the follow panels, opens a network's page and pays its one-time reward. The follow flags
 * in the player record are the shared state: they choose which network the single panel offers,
 * which buttons look done, whether money is paid and when the red dot goes out. Both panels end in
 * AllSnsPopUpClick_Btn, which pays only after the page's address was found. A network's number is
 * also its index in the flags, buttons and pictures, so these orders must stay the same.
 */
#include "game/interface/popups/SnsPopUp.h"

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/social/SnsBtn.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

using TALMERIX::DB::DataManager;
using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

namespace {

// The network's flag in the player record.
bool& FollowFlag(SnsPopUp::SnsType type) {
    // The result refers to the record itself, so writing through it changes what the next
    // SaveUser_Data stores.
    auto& user = DataManager::user;
    switch (type) {
        case SnsPopUp::SnsType::Youtube:
            return user.YoutubeClick;
        case SnsPopUp::SnsType::Tiktok:
            return user.TikTokClick;
        // Any value other than the first two lands on Instagram, so callers must rule out unknown
        // numbers with KnownType first.
        default:
            return user.InstagramClick;
    }
}

// The settings key of the network's profile address.
const char* AddressKey(SnsPopUp::SnsType type) {
    switch (type) {
        case SnsPopUp::SnsType::Youtube:
            return "endpoints/socialYoutube";
        case SnsPopUp::SnsType::Tiktok:
            return "endpoints/socialTikTok";
        case SnsPopUp::SnsType::Instagram:
            // iOS has a settings key of its own for this network; the other two share one key
            // across platforms.
            return platform::Application::platform() == platform::RuntimePlatform::IPhonePlayer
                       ? "endpoints/socialInstagramIos"
                       : "endpoints/socialInstagram";
    }
    return "";
}

bool KnownType(int type) {
    // Button numbers arrive as plain integers and are checked here before the cast. Instagram must
    // stay the last enumerator, or a network added after it would be refused.
    return type >= 0 && type <= static_cast<int>(SnsPopUp::SnsType::Instagram);
}

}  // namespace

std::array<bool, 3> SnsPopUp::followClickBool() {
    const auto& user = DataManager::user;
    // The order must follow SnsType, because callers use the position in this array as the
    // network's number.
    return {user.YoutubeClick, user.TikTokClick, user.InstagramClick};
}

bool SnsPopUp::AllFollowBoolCheck() {
    const auto followed = followClickBool();
    return followed[0] && followed[1] && followed[2];
}

bool SnsPopUp::URL_Move(SnsType snsType) {
    const char* key = AddressKey(snsType);
    // The empty default makes a missing setting and a blank one end the same way, in the logged
    // failure below.
    const std::string url = *key != '\0' ? platform::ServiceSettings::Get<std::string>(key, "") : "";
    if (url.empty()) {
        platform::Log::Error("Error opening URL: no address for network " +
                             std::to_string(static_cast<int>(snsType)));
        return false;
    }
    platform::Application::OpenURL(url);
    // True means an address was found and handed to the platform, not that the player saw the
    // page.
    return true;
}

void SnsPopUp::StopPopupWaiting() {
    // Without a wait in progress this does nothing, so a stage switch can call it every time.
    if (SnsPopUpcancellationtoken) {
        SnsPopUpcancellationtoken->Cancel();
        SnsPopUpcancellationtoken.reset();
    }
}

void SnsPopUp::BtnInit(TALMERIX::SnsBtn* snsbtn, platform::GameObject* reddoticon) {
    // Both are static, so the HUD button can register before any popup object exists.
    snsBtn = snsbtn;
    reddotIcon = reddoticon;
}

void SnsPopUp::AllSnsPopupUI_Init() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    // The two panels share one popup object, so the other one is hidden before this one shows.
    if (setSnsPopupUI && setSnsPopupUI->activeSelf()) {
        setSnsPopupUI->SetActive(false);
    }
    gameObject().SetActive(true);
    if (allSnsPopupUI) {
        allSnsPopupUI->SetActive(true);
    }
    const auto followed = followClickBool();
    // Bounded by both lists, so a panel set up with fewer buttons is not read past its end.
    for (std::size_t network = 0; network < followed.size() && network < followBtn.size(); ++network) {
        // Only followed networks get the new picture; the other buttons are left as they are.
        if (followed[network] && followBtn[network]) {
            if (auto* look = followBtn[network]->gameObject().GetComponent<platform::Image>()) {
                look->set_sprite(complateLink_sprite);
            }
        }
    }
}

void SnsPopUp::SetSnsPopupUI_Init() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    if (allSnsPopupUI && allSnsPopupUI->activeSelf()) {
        allSnsPopupUI->SetActive(false);
    }
    gameObject().SetActive(true);
    if (!setSnsPopupUI || !setSnsPopupUI_Btn) {
        return;
    }
    setSnsPopupUI->SetActive(true);
    // Without this, each opening would add one more listener, and a single press would run them
    // all, perhaps for a network offered earlier.
    setSnsPopupUI_Btn->onClick().RemoveAllListeners();
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->PopUpUI_Open(&setSnsPopupUI->transform());
    }
    const auto followed = followClickBool();
    for (std::size_t network = 0; network < followed.size(); ++network) {
        // With Youtube followed and Tiktok not, the loop skips 0 and stops at 1, so the button and
        // both pictures are those of network 1. If all three are followed, the button keeps no
        // listener.
        if (followed[network]) {
            continue;
        }
        const int type = static_cast<int>(network);
        // The number is captured by value because the loop variable is gone by the time of the
        // press. The popup starts closing without waiting for the reward animation.
        setSnsPopupUI_Btn->onClick().AddListener([this, type] {
            AllSnsPopUpClick_Btn(type, setSnsPopupUI_Btn.Get(), true).Forget();
            CloseBtn();
        });
        if (setSnsPopupUI_bg_Image && network < setSnsPopupUI_bg_Sprite.size()) {
            setSnsPopupUI_bg_Image->set_sprite(setSnsPopupUI_bg_Sprite[network]);
        }
        if (setSnsPopupUI_title_Image && network < setSnsPopupUI_title_Sprite.size()) {
            setSnsPopupUI_title_Image->set_sprite(setSnsPopupUI_title_Sprite[network]);
        }
        // Only the first network not yet followed is offered; going on would stack a second
        // listener on the same button.
        return;
    }
}

void SnsPopUp::SNSPopUpUIBTNPush(int type) {
    // A number outside the button list gives a null button, which the click accepts: only the
    // animation's start point and the picture change depend on it.
    platform::Button* button =
        type >= 0 && static_cast<std::size_t>(type) < followBtn.size() ? followBtn[type].Get() : nullptr;
    AllSnsPopUpClick_Btn(type, button, false).Forget();
}

platform::Task<void> SnsPopUp::AllSnsPopUpClick_Btn(int type, platform::Button* targetBTN,
                                                    bool forciblySNSPopup) {
    // The type is checked before it is cast, and a network without an address leaves here with no
    // flag set and no money paid.
    if (!KnownType(type) || !URL_Move(static_cast<SnsType>(type))) {
        co_return;
    }
    bool& followed = FollowFlag(static_cast<SnsType>(type));
    if (!followed) {
        // Raised before the first wait, so a second press during the money animation finds the
        // flag set and is not paid again.
        followed = true;
        auto& user = DataManager::user;
        user.set_StageMoney(user.StageMoney() + static_cast<float>(getmoney));
        // Flag and money are saved together before the animation, so quitting while it runs loses
        // neither. With the default reward, 1000 stage money is stored as 1300.
        DataManager::SaveUser_Data(false);
        // The button may be gone when the animation ends, so it is held as a Ref and tested again
        // before its picture is changed.
        const platform::Ref<platform::Button> button(targetBTN);
        // The HUD only shows the money flying; without one the reward has still been paid and
        // saved.
        if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
            co_await hud->MoneyMoveToUI(TALMERIX::DB::GoodsType::Gold, getmoney,
                                        targetBTN != nullptr ? &targetBTN->transform() : nullptr);
        }
        if (!forciblySNSPopup && button) {
            if (auto* look = button->gameObject().GetComponent<platform::Image>()) {
                look->set_sprite(complateLink_sprite);
            }
        }
    }
    // Also reached when the network was followed before, so a dot still lit goes out on any click
    // once all three flags are set.
    if (reddotIcon && AllFollowBoolCheck()) {
        reddotIcon->SetActive(false);
    }
}

void SnsPopUp::CloseBtn() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Cancel).Forget();
    auto* hud = TALMERIX::Component::UI::UIIndicator::Existing();
    if (hud != nullptr) {
        // Picks the panel handed to the HUD for closing: the three-network one if it is showing,
        // otherwise the single one.
        platform::GameObject* shown =
            allSnsPopupUI && allSnsPopupUI->activeSelf() ? allSnsPopupUI.Get() : setSnsPopupUI.Get();
        // The HUD receives the whole popup to give back, not just the panel.
        hud->PopUpUI_CloseToReturn(&gameObject(), shown != nullptr ? &shown->transform() : nullptr);
        hud->MapBtn_OnOff(true);
    }
}

// The red dot and HUD button are missing here because BtnInit supplies them at run time. The
// button and picture lists must be filled in SnsType order.
void SnsPopUp::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("getmoney", getmoney);
    visitor.Field("allSnsPopupUI", allSnsPopupUI);
    visitor.Field("followBtn", followBtn);
    visitor.Field("complateLink_sprite", complateLink_sprite);
    visitor.Field("setSnsPopupUI", setSnsPopupUI);
    visitor.Field("setSnsPopupUI_Btn", setSnsPopupUI_Btn);
    visitor.Field("setSnsPopupUI_bg_Image", setSnsPopupUI_bg_Image);
    visitor.Field("setSnsPopupUI_title_Image", setSnsPopupUI_title_Image);
    visitor.Field("setSnsPopupUI_bg_Sprite", setSnsPopupUI_bg_Sprite);
    visitor.Field("setSnsPopupUI_title_Sprite", setSnsPopupUI_title_Sprite);
}
