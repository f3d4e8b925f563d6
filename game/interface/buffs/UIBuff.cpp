/*
 * Runs one countdown row from its setup to its removal request. Init stores the record, derives
 * the time from it and starts the InitTimer coroutine, which picks the look once and then updates
 * fill and text every frame. Natural expiry and StopBuff both end in the hub's RemoveBuff with the
 * same stored record. Widget references are tested before use, so a row lacking some parts still
 * counts down.
 */
#include "game/interface/buffs/UIBuff.h"

#include <cmath>
#include <cstdio>

#include "game/data/boot/DataManager.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Component::UI {

namespace {

void Show(const auto& part, bool on) {
    if (part) {
        part->gameObject().SetActive(on);
    }
}

void SetSprite(const platform::Ref<platform::Image>& image, std::string_view name) {
    if (image) {
        // The scale is reset together with the sprite, so a scale left on the image does not carry
        // over to the new picture.
        image->transform().set_localScale(platform::Vector3::one());
        image->set_sprite(ResourcesPoolingManager::Instance().GetSprite(name));
    }
}

}  // namespace

bool UIBuff::IsCoolDown() const {
    return data.rvType == RVItemType::MainPlaceRV && data.mainPlaceKey == MainPlaceRvList::CoolDown;
}

void UIBuff::Init(const DB::RvItemSettingData& record) {
    // Stored first, because IsCoolDown and the coroutine read `data` and not the parameter.
    data = record;
    transform().set_localScale(platform::Vector3::one());
    const float duration = static_cast<float>(IsCoolDown() ? data.PostUseRespawnTime : data.Duration);
    currentBuffTime = duration;
    amountBuffTime = duration;
    durationTimer = StartCoroutine(InitTimer());
    if (button) {
        button->onClick().RemoveAllListeners();
    }
}

void UIBuff::StopBuff() {
    StopCoroutine(durationTimer);
    if (UIIndicator* hub = UIIndicator::Existing()) {
        hub->RemoveBuff(data);
    }
}

std::string UIBuff::FormatTime(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(std::floor(seconds)) : 0;
    // Whole hours are dropped: 3725 s leaves 125 s after the modulo, which reads "02:05".
    const int minutes = (whole % 3600) / 60;
    const int rest = whole % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void UIBuff::SetBasicTimerUI() {
    Show(buffText, true);
    Show(coolDownText, false);
    Show(buffFrame, true);
    Show(X2Text, false);
    Show(buffImg, true);
    SetIcon(data.icon);
    SetSprite(buffBg, "UI_Rv_Ride_Timer_black");
    SetSprite(buffFill, "UI_Rv_Ride_Timer_Full");
}

void UIBuff::SetMainPlaceRVUI(MainPlaceRvList key) {
    const bool boost = key == MainPlaceRvList::Dollars;
    Show(buffText, boost);
    Show(coolDownText, !boost);
    Show(buffFrame, boost);
    Show(X2Text, boost);
    Show(buffImg, boost);
    if (boost) {
        // The icon name carries a stage number counted from 1, so a SelectedStage of 0 gives the
        // suffix "_st1".
        SetIcon(platform::Enum<MainPlaceRvList>::Name(key) + "_st" +
                std::to_string(static_cast<int>(DB::DataManager::user.SelectedStage) + 1));
        SetSprite(buffBg, "UI_Rv_Ride_Timer_black");
        SetSprite(buffFill, "UI_Rv_Ride_Timer_Full-1");
    } else {
        SetSprite(buffBg, "Ui_Main_AD");
        SetSprite(buffFill, "Ui_Main_AD_Black");
    }
}

void UIBuff::SetIcon(std::string_view name) {
    if (buffImg) {
        const UIIndicator* hub = UIIndicator::Existing();
        // Without a hub the sprite is cleared, so no icon from an earlier look remains.
        buffImg->set_sprite(hub != nullptr ? hub->BuffIcon(name) : nullptr);
    }
}

platform::Routine UIBuff::InitTimer() {
    if (data.rvType == RVItemType::MainPlaceRV) {
        SetMainPlaceRVUI(data.mainPlaceKey);
    } else {
        SetBasicTimerUI();
    }
    // The countdown must go to the text that the chosen look leaves visible: a cool-down hides
    // buffText and the Dollars boost hides coolDownText.
    const platform::Ref<platform::TextMeshProUGUI> label =
        data.mainPlaceKey == MainPlaceRvList::CoolDown ? coolDownText : buffText;
    while (true) {
        // Tested before the subtraction, so a row whose time drops below zero shows "00:00" for
        // one more frame and is removed on the next pass.
        if (currentBuffTime < 0.0f) {
            if (UIIndicator* hub = UIIndicator::Existing()) {
                hub->RemoveBuff(data);
            }
            co_return;
        }
        // A zero duration would divide by zero; the fill then keeps its value.
        if (buffFill && amountBuffTime > 0.0f) {
            buffFill->set_fillAmount(currentBuffTime / amountBuffTime);
        }
        currentBuffTime -= platform::Time::deltaTime();
        if (label) {
            label->set_text(FormatTime(currentBuffTime));
        }
        co_await platform::NextFrame{};
    }
}

void UIBuff::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("buffFill", buffFill);
    visitor.Field("buffBg", buffBg);
    visitor.Field("buffFrame", buffFrame);
    visitor.Field("buffText", buffText);
    visitor.Field("buffImg", buffImg);
    visitor.Field("X2Text", X2Text);
    visitor.Field("coolDownText", coolDownText);
    visitor.Field("button", button);
}

}  // namespace TALMERIX::Component::UI
