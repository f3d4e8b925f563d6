#include "game/park/stars/LevelUp.h"

#include <string>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/funnel/FunnelEvent.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/park/TriggerManager.h"
#include "game/park/stars/StageStars.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Azurel {

namespace {
// The level-up sound comes a moment after the popup.
constexpr int kSoundDelayMs = 280;
// Texts of the popup by language id.
constexpr int kContinueText = 62;

DB::User& User() {
    return DB::DataManager::user;
}
int StageIndex() {
    return static_cast<int>(User().SelectedStage);
}
void SetSprite(const platform::Ref<platform::Image>& image, const std::string& name) {
    if (image) {
        image->set_sprite(ResourcesPoolingManager::Instance().GetSprite(name));
    }
}
}  // namespace

void LevelUp::OnEnable() {
    isClaimed = false;
    if (_countinueButton) {
        _countinueButton->SetActive(true);
    }
    if (continueButton) {
        continueButton->set_interactable(true);
    }
}

bool LevelUp::FinalLevel() const {
    return _level == StageStars::MaxLevel() && User().SelectedStage == Enums::Stage::Stage7;
}

void LevelUp::Init() {
    Sound::SoundManager::Instance()
        .PlaySFXOneShot(Sound::SFX::SE_LevelUp, std::nullopt, false, kSoundDelayMs)
        .Forget();
    _level = User().StageLevel();
    StageStars::SetText(_level_txt, std::to_string(_level));
    SetSprite(nextAttractionImg, "NextAttraction_Level" + std::to_string(_level));
    if (FinalLevel()) {
        for (const auto& block : {RewardTextObject, RewardObject}) {
            if (block) {
                block->SetActive(false);
            }
        }
        if (RewardObject) {
            platform::Object::Destroy(RewardObject.Get());
        }
        StageStars::SetText(_continueText, "OKAY");
        return;
    }
    const auto& levels = GameInfo::StageSettingInfo[User().SelectedStage].LevelInfo;
    const auto row = levels.find(_level);
    _rewardMoney = row != levels.end() ? row->second.RewardMoney : 0;
    _rewardCandy = row != levels.end() ? row->second.RewardCandy : 0;
    StageStars::SetText(_moneyRewardText, ExtensionMethods::Convert(_rewardMoney));
    StageStars::SetText(_candyRewardText, ExtensionMethods::Convert(_rewardCandy));
    const bool nextStage = _level == StageStars::MaxLevel() && User().SelectedStage < Enums::Stage::Stage7;
    SetSprite(moneyimg, "UI_Money_Icon_st" + std::to_string(StageIndex() + (nextStage ? 2 : 1)));
    const auto price = GameInfo::PassTicketCostInfo.find(DB::PassTicketCostType::LevelUp);
    passticketCost = price != GameInfo::PassTicketCostInfo.end() ? price->second.cost : 0;
    StageStars::SetText(passTicketText, ExtensionMethods::Convert(passticketCost));
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    const auto* wallet = ::TALMERIX::Component::UI::MoneyUI::Existing();
    if (hud && passTicketBTNImg && passTicketIconImg) {
        const bool affordable = wallet && wallet->CheckToBuyPassTickets(passticketCost);
        passTicketBTNImg->set_sprite(affordable ? hud->purpleBTNSpr : hud->grayBTNSpr);
        passTicketIconImg->set_sprite(affordable ? hud->pupleIconSpr : hud->grayIconSpr);
    }
    StageStars::SetText(_continueText, LanguageManager::GetLanguageData(kContinueText));
}

void LevelUp::CountinueButton_click() {
    if (FinalLevel()) {
        Close();
        return;
    }
    if (isClaimed) {
        return;
    }
    isClaimed = true;
    if (continueButton) {
        continueButton->set_interactable(false);
    }
    StartTask([this] { return Reward(1); }).Forget();
}

void LevelUp::Pass_Click() {
    if (isClaimed || User().PassTicket() < static_cast<float>(passticketCost)) {
        return;
    }
    isClaimed = true;
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_GoodsCashRegister).Forget();
    User().set_PassTicket(User().PassTicket() - static_cast<float>(passticketCost));
    StartTask([this] { return Reward(REWARD_FACTOR); }).Forget();
}

platform::Task<void> LevelUp::Reward(int factor) {
    const int level = User().StageLevel();
    const int money = factor * _rewardMoney;
    const int candy = factor * _rewardCandy;
    if (level == StageStars::MaxLevel() && User().SelectedStage < Enums::Stage::Stage7) {
        User().SetNextStageMoney(StageIndex() + 1, money);
    } else if (level < StageStars::MaxLevel()) {
        User().set_StageMoney(User().StageMoney() + static_cast<float>(money));
    }
    User().set_Candy(User().Candy() + static_cast<float>(candy));
    if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        co_await hud->MoneyMoveToUI(DB::GoodsType::Gold, money, moneyimg ? &moneyimg->transform() : nullptr);
        co_await hud->MoneyMoveToUI(DB::GoodsType::Candy, candy, candyImg ? &candyImg->transform() : nullptr);
    }
    Close();
}

void LevelUp::Close() {
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    if (hud && hud->_mapBtn) {
        hud->_mapBtn->MapBtnOnOff(true);
    }
    SnsPopUp::isSnsPopupwait = false;
    if (_countinueButton) {
        _countinueButton->SetActive(false);
    }
    TriggerManager::Instance().LockTrigger_Check();
    ProductionManager& director = ProductionManager::Instance();
    if (User().SelectedStage == Enums::Stage::Stage1 && User().StageLevel() == 2) {
        director.tutorialPlay = false;
        director.UpgradeTutorial();
    } else {
        director.tutorialPlay = true;
        ::TALMERIX::Component::Players::Player::PlayerMove(true);
        if (_level == StageStars::MaxLevel() && User().SelectedStage != Enums::Stage::Stage7) {
            FunnelEvent::EventLogAdd("LevelMax");
        }
    }
    DB::DataManager::SaveUser_Data(false);
    ObjectPool::Instance().ReturnObjectToPool(&gameObject());
}

void LevelUp::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_countinueButton", _countinueButton);
    visitor.Field("_level_txt", _level_txt);
    visitor.Field("_moneyRewardText", _moneyRewardText);
    visitor.Field("_candyRewardText", _candyRewardText);
    visitor.Field("passTicketText", passTicketText);
    visitor.Field("_continueText", _continueText);
    visitor.Field("nextAttractionImg", nextAttractionImg);
    visitor.Field("moneyimg", moneyimg);
    visitor.Field("candyImg", candyImg);
    visitor.Field("passTicketBTNImg", passTicketBTNImg);
    visitor.Field("passTicketIconImg", passTicketIconImg);
    visitor.Field("RewardTextObject", RewardTextObject);
    visitor.Field("RewardObject", RewardObject);
    visitor.Field("continueButton", continueButton);
}

}  // namespace TALMERIX::Azurel
