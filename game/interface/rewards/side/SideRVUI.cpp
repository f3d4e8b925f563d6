/*
 * Runs the side offer that slides in, pays money or candy and slides out again. ShowProduction
 * first has SetRVData choose the row, amount and icon, then slides the panel in and makes it
 * clickable on arrival. GrantRVReward pays the amount stored at that time, and HideProduction
 * blocks clicks before sliding the panel away.
 */
#include "game/interface/rewards/side/SideRVUI.h"

#include <charconv>

#include "game/data/boot/DataManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/tween/WidgetTweens.h"

namespace {

using TALMERIX::DB::DataManager;

// Table and sprite names count stages from 1, while the enum value is used as counting from 0.
int StageNumber() {
    return static_cast<int>(DataManager::user.SelectedStage) + 1;
}

// Gives the fewest digits that read back as the same float: 12.0 becomes "12" and 2.5 becomes
// "2.5".
std::string Shortest(float value) {
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return std::string(text, end);
}

}  // namespace

void SideRVUI::Awake() {
    ClickableRVTimer::Awake();
    // The first instance to wake registers with the hub; a later one leaves that entry alone.
    if (auto* hub = TALMERIX::Component::UI::UIIndicator::Existing(); hub && !hub->sideRV) {
        hub->sideRV = this;
    }
}

void SideRVUI::IncreaseHubTimer() {
    if (auto* hub = TALMERIX::Component::UI::UIIndicator::Existing(); hub && hub->sideRV) {
        hub->sideRV->IncreaseTimer();
    }
}

void SideRVUI::set_GrantCost(float value) {
    // Stored before the label is looked at, because the reward is paid from this value even when
    // there is no label.
    _grantCost = value;
    if (!costText) {
        return;
    }
    costText->set_text(Shortest(value));
    platform::Transform* holder = costText->transform().parent();
    if (auto* rect = holder ? holder->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

// The money icon differs by stage, the first using "UI_Money_Icon_st1"; candy has one icon for all
// stages.
std::string SideRVUI::GetSpriteKey() const {
    const RVItemType kind = _data ? _data->rvType : RVItemType::None;
    if (kind == RVItemType::SideMoneyRV) {
        return "UI_Money_Icon_st" + std::to_string(StageNumber());
    }
    return kind == RVItemType::SideCandyRV ? "Candy_2" : "";
}

// Returns false, leaving the previous data and amount untouched, when the stage has no row.
bool SideRVUI::SetRVData() {
    const auto row = TALMERIX::GameInfo::RvItemSetting.find("SideCandy" + std::to_string(StageNumber()));
    if (row == TALMERIX::GameInfo::RvItemSetting.end()) {
        platform::Log::Error(":::: 데이터 없음");
        return false;
    }
    _data = row->second;
    const auto& stage = TALMERIX::GameInfo::StageSettingInfo[DataManager::user.SelectedStage];
    const auto star = DataManager::user.stageStarData.find(DataManager::user.SelectedStage);
    // A stage marked as finished uses its highest level instead of the user's present one. A level
    // without a setting gives a reward of 0.
    const bool last = star != DataManager::user.stageStarData.end() && star->second.LevelMax;
    const int level = last ? stage.MaxLevel : DataManager::user.StageLevel();
    const auto setting = stage.LevelInfo.find(level);
    const float reward =
        setting != stage.LevelInfo.end() ? static_cast<float>(setting->second.RewardCandy) : 0.0f;
    // The amount is a share of the level's candy: 0.5 of 30 offers 15.
    set_GrantCost(_data->GetCandyPercent * reward);
    if (iconImage) {
        // The sprite key is derived from _data, so the row has to be stored first.
        iconImage->set_sprite(TALMERIX::ResourcesPoolingManager::Instance().GetSprite(GetSpriteKey()));
    }
    return true;
}

// Only x moves. Without a panel the callback runs at once, so showing and hiding still complete.
void SideRVUI::Slide(float x, platform::Ease ease, std::function<void()> done) {
    if (!panel) {
        done();
        return;
    }
    const platform::Vector2 at = panel->anchoredPosition();
    platform::WidgetTweens::DOAnchorPos(*panel, platform::Vector2(x, at.y), duration)
        .SetEase(ease)
        .OnComplete(std::move(done));
}

void SideRVUI::ShowProduction() {
    if (!SetRVData()) {
        StayIdle();
        return;
    }
    if (_gauge) {
        _gauge->ResetGauge();
    }
    const platform::Ref<SideRVUI> self(this);
    Slide(_visibleX, platform::Ease::OutQuad, [self] {
        if (self) {
            // Clicks count only once the panel has arrived, and the Ref guards against the object
            // being destroyed during the slide.
            self->_clickable = true;
            self->ShowRV();
        }
    });
}

void SideRVUI::HideProduction() {
    // Cleared before the slide starts, so a panel on its way out cannot be clicked; the timer
    // coroutine stops here too.
    _clickable = false;
    StopTimerCoroutine();
    const platform::Ref<SideRVUI> self(this);
    Slide(_hiddenX, platform::Ease::InQuad, [self] {
        if (self) {
            self->HideRV();
        }
    });
}

void SideRVUI::GrantRVReward() {
    TALMERIX::Sound::SoundManager::Instance().PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectMoney).Forget();
    const RVItemType kind = _data ? _data->rvType : RVItemType::None;
    TALMERIX::DB::GoodsType goods = TALMERIX::DB::GoodsType::Gold;
    if (kind == RVItemType::SideMoneyRV) {
        DataManager::user.set_StageMoney(DataManager::user.StageMoney() + _grantCost);
    } else if (kind == RVItemType::SideCandyRV) {
        // The balance gets the exact amount, while the animation takes whole units: 12.5 adds 12.5
        // and flies 12.
        DataManager::user.set_Candy(DataManager::user.Candy() + _grantCost);
        goods = TALMERIX::DB::GoodsType::Candy;
    } else {
        return;
    }
    if (auto* hub = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hub->MoneyMoveToUI(goods, static_cast<int>(_grantCost), nullptr).Forget();
    }
}

void SideRVUI::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("costText", costText);
    visitor.Field("panel", panel);
    visitor.Field("iconImage", iconImage);
    visitor.Field("duration", duration);
}
