/*
 * Shows the reward for the level just reached, pays it once or threefold, and then hands control
 * back to the park. `Init` must run after the user's level has risen, because it caches the level,
 * reward and ticket price that the button handlers use. The three paying handlers share
 * `isClaimed`, so one choice shuts out the others while a video or payment is under way. They all
 * lead to `Reward`, which credits the user, waits for the HUD animation and calls `Close`; that
 * saves the data and returns the popup to its pool.
 */
#include "game/park/stars/LevelUp.h"

#include <string>
#include <utility>

#include "framework/ads/AdManager.h"
#include "framework/ads/AdsHelper.h"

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
#include "game/interface/camera/CameraManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/park/TriggerManager.h"
#include "game/park/stars/StageStars.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::Azurel {

namespace {
// The level-up sound comes a moment after the popup.
constexpr int kSoundDelayMs = 280;
// Texts of the popup by language id.
constexpr int kRewardLabelText = 61;
constexpr int kContinueText = 62;
constexpr int kFreeButtonText = 63;
constexpr int kTitleText = 64;
constexpr int kComingSoonText = 65;
constexpr int kNoVideoMessage = 17;

// Returns a reference, so the setters called through it change the one shared user and not a copy.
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

// The popup comes from a pool and is shown again after use, so the claim and the disabled buttons
// of its last showing have to be undone here.
void LevelUp::OnEnable() {
    isClaimed = false;
    if (_countinueButton) {
        _countinueButton->SetActive(true);
    }
    SetButtonsInteractable(true);
}

void LevelUp::SetButtonsInteractable(bool on) {
    for (const auto& button : {continueButton, adsButton}) {
        if (button) {
            button->set_interactable(on);
        }
    }
}

// Compares the level cached by `Init`, so the answer is only meaningful once `Init` has run for
// this showing.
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
        // Returning here skips `SetTexts`, which would overwrite this label with the continue
        // text.
        StageStars::SetText(_continueText, "OKAY");
        return;
    }
    const auto& levels = GameInfo::StageSettingInfo[User().SelectedStage].LevelInfo;
    // A level without a row in the table pays nothing: both rewards become 0 and the popup still
    // works.
    const auto row = levels.find(_level);
    _rewardMoney = row != levels.end() ? row->second.RewardMoney : 0;
    _rewardCandy = row != levels.end() ? row->second.RewardCandy : 0;
    StageStars::SetText(_moneyRewardText, ExtensionMethods::Convert(_rewardMoney));
    StageStars::SetText(_candyRewardText, ExtensionMethods::Convert(_rewardCandy));
    // The icon follows the stage that gets the money. With `StageIndex()` at 0, a normal level
    // shows the icon ending in "st1", but the stage's last level shows "st2", because `Reward`
    // then pays into the next stage.
    const bool nextStage = _level == StageStars::MaxLevel() && User().SelectedStage < Enums::Stage::Stage7;
    SetSprite(moneyimg, "UI_Money_Icon_st" + std::to_string(StageIndex() + (nextStage ? 2 : 1)));
    const auto price = GameInfo::PassTicketCostInfo.find(DB::PassTicketCostType::LevelUp);
    passticketCost = price != GameInfo::PassTicketCostInfo.end() ? price->second.cost : 0;
    StageStars::SetText(passTicketText, ExtensionMethods::Convert(passticketCost));
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    const auto* wallet = ::TALMERIX::Component::UI::MoneyUI::Existing();
    if (hud && passTicketBTNImg && passTicketIconImg) {
        // This only picks the colours of the button and its icon. `Pass_Click` compares the
        // balance again by itself, so a gray button stays clickable and simply does nothing.
        const bool affordable = wallet && wallet->CheckToBuyPassTickets(passticketCost);
        passTicketBTNImg->set_sprite(affordable ? hud->purpleBTNSpr : hud->grayBTNSpr);
        passTicketIconImg->set_sprite(affordable ? hud->pupleIconSpr : hud->grayIconSpr);
    }
    SetTexts();
}

void LevelUp::SetTexts() {
    const std::pair<platform::Ref<platform::TextMeshProUGUI>, int> texts[] = {
        {_levelupText, kTitleText},    {_continueText, kContinueText}, {_comingSoon, kComingSoonText},
        {_reward_1, kRewardLabelText}, {_reward_2, kRewardLabelText},  {_freeButtonText, kFreeButtonText}};
    for (const auto& [label, id] : texts) {
        StageStars::SetText(label, LanguageManager::GetLanguageData(id));
    }
    // A second pass, because a holder has to be measured after its label has its new text; labels
    // that share a holder are then all up to date before the first rebuild.
    for (const auto& [label, id] : texts) {
        platform::Transform* holder = label ? label->transform().parent() : nullptr;
        if (auto* layout = holder ? holder->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
        }
    }
}

void LevelUp::CountinueButton_click() {
    // The final level has no reward to pay, so this path closes without setting the claim flag.
    if (FinalLevel()) {
        Close();
        return;
    }
    if (isClaimed) {
        return;
    }
    isClaimed = true;
    // Disables the buttons for the length of the payout, which lasts until the HUD animations end;
    // `OnEnable` enables them again at the next showing.
    SetButtonsInteractable(false);
    StartTask([this] { return Reward(1); }).Forget();
}

void LevelUp::AD_Click() {
    if (isClaimed) {
        return;
    }
    // Claimed before the video is requested, so that a second tap or another reward button has no
    // effect while the video plays. Both failure paths, no video ready and a video not earned,
    // release the claim again.
    isClaimed = true;
    if (!Orrivane::Ads::AdManager::IsRewardedAdReady()) {
        if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
            hud->OpenUIMessage(LanguageManager::GetLanguageData(kNoVideoMessage));
        }
        isClaimed = false;
        return;
    }
    // The answer arrives later, when the popup may be gone, so the callback holds a reference it
    // can test instead of a bare `this`.
    const platform::Ref<LevelUp> self(this);
    Orrivane::LaunchOps::Ads::AdsHelper::RewardedVideo::Show(
        Orrivane::LaunchOps::Ads::ERewardedPlacement::Levelup_Reword, [self](bool result) {
            if (self) {
                self->AdComplete(result);
            }
        });
}

void LevelUp::AdComplete(bool result) {
    if (!result) {
        isClaimed = false;
        return;
    }
    // Runs only for an earned video, before the payout starts.
    if (auto* camera = CameraManager::Existing()) {
        camera->ZoomReset();
    }
    StartTask([this] { return Reward(REWARD_FACTOR); }).Forget();
}

void LevelUp::Pass_Click() {
    // A balance equal to the price is enough. With a price of 5, holding 5 tickets goes through
    // and leaves 0, while holding 4 returns without a message or a claim.
    if (isClaimed || User().PassTicket() < static_cast<float>(passticketCost)) {
        return;
    }
    isClaimed = true;
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_GoodsCashRegister).Forget();
    User().set_PassTicket(User().PassTicket() - static_cast<float>(passticketCost));
    StartTask([this] { return Reward(REWARD_FACTOR); }).Forget();
}

// Credits the user first and animates afterwards, so the balances do not depend on a HUD being
// there. With a money reward of 100 and a factor of 3, 300 is credited and the same 300 is shown
// flying to the HUD.
platform::Task<void> LevelUp::Reward(int factor) {
    const int level = User().StageLevel();
    const int money = factor * _rewardMoney;
    const int candy = factor * _rewardCandy;
    // At the last level of a stage the money goes to the stage after it, at index `StageIndex() +
    // 1`, and the current stage's money stays as it is. Below the last level it joins the current
    // stage's money. Candy is not tied to a stage and is added in both cases.
    if (level == StageStars::MaxLevel() && User().SelectedStage < Enums::Stage::Stage7) {
        User().SetNextStageMoney(StageIndex() + 1, money);
    } else if (level < StageStars::MaxLevel()) {
        User().set_StageMoney(User().StageMoney() + static_cast<float>(money));
    }
    User().set_Candy(User().Candy() + static_cast<float>(candy));
    if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        // The two flights are awaited in turn, so the popup stays open until the candy has
        // followed the money. A missing icon gives a null start point.
        co_await hud->MoneyMoveToUI(DB::GoodsType::Gold, money, moneyimg ? &moneyimg->transform() : nullptr);
        co_await hud->MoneyMoveToUI(DB::GoodsType::Candy, candy, candyImg ? &candyImg->transform() : nullptr);
    }
    Close();
}

// Reverses what the star gauge did before the level-up: it had switched the map button off,
// stopped the avatar and cleared `tutorialPlay`.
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
    // Reaching level 2 in the first stage leads straight into the upgrade tutorial, so
    // `tutorialPlay` stays false and this branch does not let the avatar move again.
    if (User().SelectedStage == Enums::Stage::Stage1 && User().StageLevel() == 2) {
        director.tutorialPlay = false;
        director.UpgradeTutorial();
    } else {
        director.tutorialPlay = true;
        ::TALMERIX::Component::Players::Player::PlayerMove(true);
        // A finished stage that has a successor draws attention to the map button; the last stage
        // has nowhere further to go.
        if (_level == StageStars::MaxLevel() && User().SelectedStage != Enums::Stage::Stage7) {
            if (hud) {
                hud->MapBtn_AnimStart();
            }
            FunnelEvent::EventLogAdd("LevelMax");
        }
    }
    // Saving comes after the reward has been credited, so the saved data includes it. Giving the
    // object back to the pool is the last step, as the popup may be reused from then on.
    DB::DataManager::SaveUser_Data(false);
    ObjectPool::Instance().ReturnObjectToPool(&gameObject());
}

// The level, the reward amounts, the ticket price and the claim flag are not visited, because
// `Init` and `OnEnable` set them for each showing.
void LevelUp::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_countinueButton", _countinueButton);
    visitor.Field("_adsButton", _adsButton);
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
    visitor.Field("adsButton", adsButton);
    visitor.Field("_levelupText", _levelupText);
    visitor.Field("_comingSoon", _comingSoon);
    visitor.Field("_reward_1", _reward_1);
    visitor.Field("_reward_2", _reward_2);
    visitor.Field("_freeButtonText", _freeButtonText);
}

}  // namespace TALMERIX::Azurel
