/*
 * Fills one card of an upgrade popup and carries the player's choice through to the facility. Init
 * binds the card to its facility, popup and selector and has to run first, as the button handlers
 * work on those references. A confirmation takes one of three routes, free, rewarded video or pass
 * tickets, and each successful one ends in Complete. The cards share the static isSelect flag of
 * FacilityUpgradeUI: both confirm handlers return early while it is up, raise it before going on,
 * and Reopen lowers it when the video route fails.
 */
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"

#include <utility>
#include <vector>

#include "framework/ads/AdManager.h"
#include "framework/ads/AdsHelper.h"
#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/interface/upgrade/UISelector.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityRecord.h"
#include "game/park/pads/MoneyTrigger.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::Component::UI {

namespace {

void SetText(const platform::Ref<platform::TextMeshProUGUI>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

void RebuildLabel(const platform::Ref<platform::TextMeshProUGUI>& label) {
    if (auto* rect = label ? label->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void Play(Sound::SFX sound) {
    Sound::SoundManager::Instance().PlaySFXOneShot(sound).Forget();
}

// The star points of the pad that takes `facility` to `level`; 0 without such a pad.
int LevelStars(FacilityKeys facility, int level) {
    const auto* triggers = Azurel::TriggerManager::Existing();
    // The pad is looked up by a built name, the enum name followed by "_Lv" and the level, so
    // level 3 needs a pad whose name ends in "_Lv3".
    const Trigger::MoneyTrigger* pad =
        triggers != nullptr ? triggers->FindTrigger(platform::Enum<FacilityKeys>::Name(facility) + "_Lv" +
                                                    std::to_string(level))
                            : nullptr;
    return pad != nullptr ? pad->_getexp : 0;
}

// The income per service at `level` of `facility`'s list for `type`; 0 past the list.
int LevelIncome(FacilityKeys facility, BuildingProductType type, int level) {
    const std::vector<int> incomes = GameInfo::GetInComeMoney(facility, type);
    // The level itself is the index: a list of 4 incomes serves levels 0 to 3, and asking for
    // level 4 logs an error and shows 0.
    if (level < 0 || level >= static_cast<int>(incomes.size())) {
        platform::Log::Error("FacilityUpgradeUIContent: no income for level " + std::to_string(level) +
                             " of " + platform::Enum<FacilityKeys>::Name(facility));
        return 0;
    }
    return incomes[static_cast<std::size_t>(level)];
}

}  // namespace

void FacilityUpgradeUIContent::Init(Facility& facility, FacilityUpgradeUI& popup, int index, int getexp,
                                    std::shared_ptr<TALMERIX::Azurel::UISelector> selector) {
    _facility = &facility;
    _building = facility._building;
    popup_ = &popup;
    _selector = std::move(selector);
    _index = index;
    _getexp = getexp;
    // The card is about the level after the saved one, so a facility without a record is offered
    // level 1.
    const int next = SavedLevel() + 1;
    // The key counts variants from one while _index counts from zero: saved level 1 with index 0
    // gives a key ending in "_Lv02_1".
    _previewSpriteKey = "UpgradeSelect_" + platform::Enum<FacilityKeys>::Name(facility._FacilityKey) +
                        "_Lv0" + std::to_string(next) + "_" + std::to_string(index + 1);
    if (_selector) {
        _selector->DisableUI();
        // The mark starts on the variant stored in the record, or on 0 without a record, not on
        // this card's own index.
        const DB::BuildingData* record = FacilityRecord(facility._FacilityKey);
        _selector->SelectUI(record != nullptr ? record->ModelingIndex : 0);
    }
    auto& sprites = ResourcesPoolingManager::Instance();
    if (moneyImage) {
        moneyImage->set_sprite(sprites.GetSprite(Premium() ? premiumBoxImageName : normalBoxImageName));
    }
    // Called for normal cards too, so that premium parts left visible are switched off.
    ShowPremiumParts(Premium());
    if (Premium()) {
        // Only premium cards set passCost; a price missing from the table counts as 0.
        const auto price = GameInfo::PassTicketCostInfo.find(DB::PassTicketCostType::FacilityUp);
        passCost = price != GameInfo::PassTicketCostInfo.end() ? price->second.cost : 0;
        SetText(passticketText, ExtensionMethods::Convert(passCost));
        if (auto* hub = UIIndicator::Existing()) {
            hub->PassTicketLook(passCost, passTicketBTNImg.Get(), passTicketIconImg.Get());
        }
    }
    SelectSetting(_previewSpriteKey);
    popup.EnableButtonsOn(true);
    SetText(_confirmBtnText, LanguageManager::GetLanguageData(kConfirmText));
}

// The picture follows the key passed in, while the figures are worked out from the saved level at
// the time of the call. Without a facility only the picture changes.
void FacilityUpgradeUIContent::SelectSetting(const std::string& previewKey) {
    if (previewImage) {
        previewImage->set_sprite(ResourcesPoolingManager::Instance().GetSprite(previewKey));
    }
    if (!_facility) {
        return;
    }
    const int next = SavedLevel() + 1;
    SetText(increasedMoneyText, std::to_string(LevelIncome(_facility->_FacilityKey, producttype, next)));
    // These stars come from the pad of the next level, not from _getexp, which is what Complete
    // hands to the facility. The two agree only if the caller of Init passes the same figure.
    SetText(starPointText, std::to_string(LevelStars(_facility->_FacilityKey, next)));
    // Rebuilt after the texts are set, so the layout is measured with the new strings.
    RebuildLabel(increasedMoneyText);
    RebuildLabel(starPointText);
}

// Leaves isSelect alone, so previews can be repeated and still be followed by a confirmation.
void FacilityUpgradeUIContent::OnclickPreviewButton() {
    Play(Sound::SFX::SE_UpgradePreviewSelect);
    if (_facility) {
        _facility->Preview(_index);
    }
    if (_selector) {
        _selector->SelectUI(_index);
    }
    if (popup_) {
        popup_->EnableButtonsAfterDelay().Forget();
    }
}

void FacilityUpgradeUIContent::OnclickConfirmButton() {
    // A missing selector is only logged: the confirmation goes on and just the mark is lost.
    if (!_selector) {
        platform::Log::Error("_selector null입니다.");
    }
    if (FacilityUpgradeUI::Instance() == nullptr) {
        platform::Log::Error("FacilityUpgradeUI.Instance이 null입니다.");
        return;
    }
    if (FacilityUpgradeUI::isSelect()) {
        return;
    }
    // Raised before the video is requested, so another press on this or a sibling card returns
    // early while the answer is pending.
    FacilityUpgradeUI::set_isSelect(true);
    if (_selector) {
        _selector->SelectUI(_index);
    }
    if (popup_) {
        popup_->EnableButtonsOn(false);
    }
    Play(Sound::SFX::SE_Btn_Basic);
    if (!Premium()) {
        Complete();
        return;
    }
    // With no video ready the choice is given back at once, which leaves the pass-ticket button
    // usable.
    if (!Orrivane::Ads::AdManager::IsRewardedAdReady()) {
        if (auto* hub = UIIndicator::Existing()) {
            hub->OpenUIMessage(LanguageManager::GetLanguageData(kNoVideoText));
        }
        Reopen();
        return;
    }
    // The answer comes later, when the card may be gone, so the callback holds a Ref and tests it
    // before use.
    const platform::Ref<FacilityUpgradeUIContent> self(this);
    Orrivane::LaunchOps::Ads::AdsHelper::RewardedVideo::Show(
        Orrivane::LaunchOps::Ads::ERewardedPlacement::Premium_Building, [self](bool rewarded) {
            if (self) {
                self->AdComplete(rewarded);
            }
        });
}

void FacilityUpgradeUIContent::AdComplete(bool rewarded) {
    // An answer counts only while the popup this card was filled for is still the current one; a
    // late answer for a replaced popup is dropped and upgrades nothing.
    if (!popup_ || FacilityUpgradeUI::Instance() != popup_.Get()) {
        return;
    }
    if (!rewarded) {
        Reopen();
        return;
    }
    // The audio and camera resets belong to the video route alone; the other two go straight to
    // Complete.
    Sound::SoundManager::Instance().ResetAudios();
    if (auto* camera = CameraManager::Existing()) {
        camera->ZoomReset();
    }
    Complete();
}

void FacilityUpgradeUIContent::OnClickConfirmBTNPassTicket() {
    const auto* wallet = MoneyUI::Existing();
    // The balance is checked before the flag is raised, so a player short of tickets can still use
    // the cards.
    if (wallet == nullptr || !wallet->CheckToBuyPassTickets(passCost)) {
        return;
    }
    if (FacilityUpgradeUI::Instance() == nullptr || FacilityUpgradeUI::isSelect()) {
        return;
    }
    FacilityUpgradeUI::set_isSelect(true);
    Play(Sound::SFX::SE_GoodsCashRegister);
    DB::User& player = DB::DataManager::user;
    // Paid only after both guards, so a second press while the flag is up costs nothing. With 5
    // tickets and a price of 2, 3 remain.
    player.set_PassTicket(player.PassTicket() - static_cast<float>(passCost));
    if (_selector) {
        _selector->SelectUI(_index);
    }
    if (popup_) {
        popup_->EnableButtonsOn(false);
    }
    Complete();
}

// The order is fixed: the popup is dismissed, the facility takes the variant, then the popup's
// follow-up runs. Each step tests its own reference, and the popup is tested anew for the last one
// instead of being assumed to have outlived the first two.
void FacilityUpgradeUIContent::Complete() {
    if (popup_) {
        popup_->Dismiss();
    }
    if (_facility) {
        _facility->ConfirmUpgrade(_index, _getexp);
    }
    if (popup_) {
        popup_->UpgradeAction();
    }
}

int FacilityUpgradeUIContent::SavedLevel() const {
    // Read from the record on each call and not cached, so the next level follows the record after
    // an upgrade.
    const DB::BuildingData* record = _facility ? FacilityRecord(_facility->_FacilityKey) : nullptr;
    return record != nullptr ? record->Level : 0;
}

void FacilityUpgradeUIContent::ShowPremiumParts(bool shown) {
    if (adimg) {
        adimg->gameObject().SetActive(shown);
    }
    if (passticketBTNTrf) {
        passticketBTNTrf->gameObject().SetActive(shown);
    }
}

void FacilityUpgradeUIContent::Reopen() {
    Players::Player::PlayerMove(true);
    if (popup_) {
        popup_->EnableButtonsOn(true);
    }
    // Without this both confirm handlers would keep returning early and the reopened buttons would
    // do nothing.
    FacilityUpgradeUI::set_isSelect(false);
}

// Covers the fields set up in advance. Those that Init fills, such as _facility, _index and
// passCost, are left out and keep their defaults until it runs.
void FacilityUpgradeUIContent::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("previewImage", previewImage);
    visitor.Field("moneyImage", moneyImage);
    visitor.Field("increasedMoneyText", increasedMoneyText);
    visitor.Field("starPointText", starPointText);
    visitor.Field("producttype", producttype);
    visitor.Field("_confirmBtnText", _confirmBtnText);
    visitor.Field("passticketText", passticketText);
    visitor.Field("passticketBTNTrf", passticketBTNTrf);
    visitor.Field("adimg", adimg);
    visitor.Field("passTicketBTNImg", passTicketBTNImg);
    visitor.Field("passTicketIconImg", passTicketIconImg);
    visitor.Field("premiumBoxImageName", premiumBoxImageName);
    visitor.Field("normalBoxImageName", normalBoxImageName);
}

}  // namespace TALMERIX::Component::UI
