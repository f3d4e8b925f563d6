/*
 * Shows a reward offer and pays it for a watched video, for pass tickets or for free. `Init` and
 * `FreeInit` open the popup, and `Fill` stores the reward action and sets the parts for its kind.
 * The confirm methods share one pattern: refuse when closed or claimed, take the claim, then run
 * the action through `Grant`. The claim sits on the pickup when there is one, else in the popup. A
 * video answers later, so `closed_` and `shown_` tell its callback whether the opening it came
 * from is still up.
 */
#include "game/interface/rewards/pickups/ConfirmUI.h"

#include <cmath>
#include <string>

#include "framework/ads/AdManager.h"
#include "framework/ads/AdsHelper.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/park/TriggerManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/runtime/records/Enum.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::Component::UI {

namespace {

using DB::DataManager;

void SetText(const platform::Ref<platform::TextMeshProUGUI>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

void Show(platform::GameObject* part, bool shown) {
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

// Turns an empty reference into a null object, which the overload above ignores.
void Show(const platform::Ref<platform::Transform>& part, bool shown) {
    Show(part ? &part->gameObject() : nullptr, shown);
}

void Interactable(const platform::Ref<platform::Button>& button, bool on) {
    if (button) {
        button->set_interactable(on);
    }
}

// Lays out the label's parent, because a new text length can move the label's siblings too.
void RebuildAround(const platform::Ref<platform::TextMeshProUGUI>& label) {
    platform::Transform* holder = label ? label->transform().parent() : nullptr;
    if (auto* rect = holder ? holder->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

void Play(Sound::SFX sound) {
    Sound::SoundManager::Instance().PlaySFXOneShot(sound).Forget();
}

// Only money icons differ by stage. The suffix counts from one, so "cash" in the stage with value
// 0 becomes "cash_st1".
std::string Sprite(const std::string& icon, RVItemType kind) {
    if (kind != RVItemType::Money) {
        return icon;
    }
    return icon + "_st" + std::to_string(static_cast<int>(DataManager::user.SelectedStage) + 1);
}

}  // namespace

// Rounds before adding 100, because a float multiplier can fall just short: 1.3f gives slightly
// under 30, which truncation would show as +129% instead of +130%.
std::string ConfirmUI::RidePercent(float multiplier) {
    const int percent = static_cast<int>(std::nearbyint((multiplier - 1.0f) * 100.0f)) + 100;
    return "+" + std::to_string(percent) + "%";
}

// Finds the row by the stage number counted from one, so stage value 0 reads "Mascot1". The row's
// share is applied to the current level's candy and truncated: 0.5 of 25 gives 12. A missing row
// or level gives 0.
int ConfirmUI::MascotCandy() {
    const int stage = static_cast<int>(DataManager::user.SelectedStage) + 1;
    const auto row = GameInfo::RvItemSetting.find("Mascot" + std::to_string(stage));
    const auto& levels = GameInfo::StageSettingInfo[DataManager::user.SelectedStage].LevelInfo;
    const auto level = levels.find(DataManager::user.StageLevel());
    if (row == GameInfo::RvItemSetting.end() || level == levels.end()) {
        return 0;
    }
    return static_cast<int>(row->second.GetCandyPercent * static_cast<float>(level->second.RewardCandy));
}

void ConfirmUI::Init(std::function<void()> action, RVItem* rvItem, const DB::RvItemSettingData& row,
                     int getMoney, RideState rideType) {
    closed_ = false;
    // Only the popup's own claim is cleared; a claim held by a pickup stays with it and keeps the
    // confirm methods refusing.
    freeClaimed_ = false;
    // The new number makes a video started in an earlier opening fail the comparison in
    // `OnVideoEnded`, so its answer neither releases this claim nor closes this popup.
    ++shown_;
    Show(_originButtonGroup.Get(), true);
    Show(_freeButtonGroup.Get(), false);
    Interactable(_cancelBTN, true);
    Interactable(_confirmBTN, true);
    const std::string& title = row.uiTitle[static_cast<std::size_t>(LanguageManager::Lang)];
    SetText(_titleTxt, title);
    SetText(_titleShadowTxt, title);
    SetText(_confirmText, LanguageManager::GetLanguageData(kVideoButtonText));
    RebuildAround(_confirmText);
    _rvItem = rvItem;
    // Without a pickup the stored action and the object's active state stay as they were, so
    // `FreeInit` has to call `Fill` itself.
    if (rvItem != nullptr) {
        Fill(std::move(action), row, getMoney, rideType);
    }
}

void ConfirmUI::FreeInit(std::function<void()> action, const DB::RvItemSettingData& row, RideState rideType) {
    RVItem* ride = nullptr;
    // Reaches the ride pickup through the trigger manager, the spot registry and the Speed timer;
    // a missing link leaves `ride` null and the claim in the popup.
    if (auto* triggers = Azurel::TriggerManager::Existing(); triggers && triggers->RVCreatePoint) {
        if (ObjectRVTimer* timer = triggers->RVCreatePoint->Timer(RVItemType::Speed)) {
            ride = timer->RvItem();
        }
    }
    // The action is copied here, not moved, because the `Fill` call below may still need it.
    Init(action, ride, row, 0, rideType);
    if (ride == nullptr) {
        Fill(std::move(action), row, 0, rideType);
    }
    // `Init` has just shown the paid buttons, so the swap to the free group must follow it.
    Show(_originButtonGroup.Get(), false);
    Show(_freeButtonGroup.Get(), true);
}

void ConfirmUI::Fill(std::function<void()> action, const DB::RvItemSettingData& row, int getMoney,
                     RideState ride) {
    _rvItemType = row.rvType;
    Show(_moneyTrf, _rvItemType == RVItemType::Money);
    Show(_speedTrf, _rvItemType == RVItemType::Speed);
    Show(_dollTrf, _rvItemType == RVItemType::Mascot);
    Show(_durationImg ? &_durationImg->gameObject() : nullptr, _rvItemType == RVItemType::Speed);
    auto& sprites = ResourcesPoolingManager::Instance();
    // For other kinds the frame and the icon keep the sprites they already have.
    const bool known = _rvItemType == RVItemType::Money || _rvItemType == RVItemType::Speed ||
                       _rvItemType == RVItemType::Mascot;
    if (_frameImg && known) {
        _frameImg->set_sprite(
            sprites.GetSprite(_rvItemType == RVItemType::Mascot ? "Rv_Popup_Bg_Sky" : "Rv_Popup_Bg_Blue"));
    }
    if (_rvItemType == RVItemType::Mascot) {
        SetText(_dollDescriptionText, LanguageManager::GetLanguageData(kMascotText));
        SetText(_dollRewardCountText, "+" + std::to_string(MascotCandy()));
    } else if (_rvItemType == RVItemType::Speed) {
        SetText(_speedValueText, RidePercent(row.Speedmultiplier));
        SetText(_speedDescriptionText, LanguageManager::GetLanguageData(kRideText));
    } else if (_rvItemType == RVItemType::Money) {
        SetText(_moneyDescriptionText, LanguageManager::GetLanguageData(kMoneyText));
        SetText(_moneyValueText, "+" + ExtensionMethods::Convert(getMoney));
    }
    // Kept for `Confirm`, which puts the ride's name into the text it sends with the video.
    _rideType = _rvItemType == RVItemType::Speed ? ride : RideState::None;
    if (_rvIconImage && known) {
        _rvIconImage->set_sprite(sprites.GetSprite(Sprite(row.icon, _rvItemType)));
    }
    gameObject().SetActive(true);
    transform().set_position(platform::Vector3::zero());
    transform().set_localScale(platform::Vector3::one());
    // The pass ticket and free buttons pay from this member, while a video takes its own copy when
    // it starts.
    _buttonAction = std::move(action);
    // The cost is read once per filling and kept, so the amount shown is the amount
    // `ConfirmPassTicket` checks and takes.
    const auto price = GameInfo::PassTicketCostInfo.find(DB::PassTicketCostType::RV);
    _passticketCost = price != GameInfo::PassTicketCostInfo.end() ? price->second.cost : 0;
    SetText(_passticketText, ExtensionMethods::Convert(_passticketCost));
    if (auto* hub = UIIndicator::Existing()) {
        hub->PassTicketLook(_passticketCost, _passticketBTNImg.Get(), _passticketIconImg.Get());
    }
    // Comes last because the texts and the visible parts set above decide the sizes.
    Rebuild();
}

void ConfirmUI::Rebuild() {
    if (auto* rect = gameObject().GetComponent<platform::RectTransform>()) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
    for (int i = 0; i < transform().childCount(); ++i) {
        if (auto* rect = transform().GetChild(i)->gameObject().GetComponent<platform::RectTransform>()) {
            TextRebuilder::LayoutRootRebuild(*rect);
        }
    }
}

// While `_rvItem` refers to a pickup, the claim is the pickup's and outlasts this opening;
// `freeClaimed_` counts only when the reference is empty.
bool ConfirmUI::Claimed() const {
    return _rvItem ? _rvItem->IsClaimed : freeClaimed_;
}

void ConfirmUI::SetClaimed(bool claimed) {
    if (_rvItem) {
        _rvItem->IsClaimed = claimed;
    } else {
        freeClaimed_ = claimed;
    }
}

// Turns both buttons off before the action runs; the next `Init` turns them on again. An empty
// action grants nothing.
void ConfirmUI::Grant(const std::function<void()>& action) {
    Interactable(_confirmBTN, false);
    Interactable(_cancelBTN, false);
    if (action) {
        action();
    }
}

void ConfirmUI::Confirm() {
    if (closed_ || Claimed()) {
        return;
    }
    // Taken before the video is requested, so a second tap stops at the check above. The claim is
    // given back when no video is ready or when the answer brings no reward.
    SetClaimed(true);
    // The text names the offer: a broom ride sends "RvItem_Broom", a money pickup "RvItem_Money".
    std::string ext = "RvItem_";
    if (_rvItemType == RVItemType::Mascot) {
        ext += "Mascot";
    } else if (_rvItemType == RVItemType::Speed) {
        ext += platform::Enum<RideState>::Name(_rideType);
    } else if (_rvItemType == RVItemType::Money) {
        ext += "Money";
    }
    if (!Orrivane::Ads::AdManager::IsRewardedAdReady()) {
        if (auto* hub = UIIndicator::Existing()) {
            hub->OpenUIMessage(LanguageManager::GetLanguageData(kNoVideoText));
        }
        SetClaimed(false);
        return;
    }
    // The popup may be gone when the video ends, so the callback tests a reference first. It also
    // carries copies of the action and the opening number, which a later `Init` would overwrite.
    const platform::Ref<ConfirmUI> self(this);
    Orrivane::LaunchOps::Ads::AdsHelper::RewardedVideo::ShowWithExt(
        Orrivane::LaunchOps::Ads::ERewardedPlacement::RVItem, ext,
        [self, action = _buttonAction, shown = shown_](bool rewarded) {
            if (self) {
                self->OnVideoEnded(rewarded, action, shown);
            }
        });
}

void ConfirmUI::OnVideoEnded(bool rewarded, const std::function<void()>& action, unsigned shown) {
    // False after a close or a newer opening: a video started in opening 4 finds `shown_` at 5.
    const bool open = !closed_ && shown == shown_;
    if (!rewarded) {
        // `SetClaimed` works on the current `_rvItem`, which may belong to another offer by now,
        // so only the opening that started the video releases the claim.
        if (open) {
            SetClaimed(false);
        }
        return;
    }
    // A watched video pays the offer it was started for, even when the pickup's count-down closed the
    // popup while it played.
    Grant(action);
    if (auto* camera = CameraManager::Existing()) {
        camera->ZoomReset();
    }
    // A closed popup must not be sent to the hub twice, and one that shows a newer offer stays up.
    if (open) {
        Cancel();
    }
}

void ConfirmUI::ConfirmPassTicket() {
    const auto* wallet = MoneyUI::Existing();
    // Everything that can refuse is tested before the claim is taken, so a refusal leaves nothing
    // to undo.
    if (closed_ || wallet == nullptr || !wallet->CheckToBuyPassTickets(_passticketCost) || Claimed()) {
        return;
    }
    SetClaimed(true);
    Play(Sound::SFX::SE_GoodsCashRegister);
    // The tickets are paid before the reward runs: 5 held at a cost of 2 leaves 3.
    DataManager::user.set_PassTicket(DataManager::user.PassTicket() - static_cast<float>(_passticketCost));
    Grant(_buttonAction);
    Cancel();
}

void ConfirmUI::FreeConfirm() {
    if (closed_ || Claimed()) {
        return;
    }
    // With no video and no price, this claim is what stops a second tap from granting again.
    SetClaimed(true);
    Grant(_buttonAction);
    Cancel();
}

// Successful confirmations end here too, so they also play the cancel sound.
void ConfirmUI::Cancel() {
    Play(Sound::SFX::SE_Btn_Cancel);
    Close();
}

void ConfirmUI::CloseFor(const RVItem* item) {
    // The null test matters for free offers: their `_rvItem` can be empty and would equal a null
    // `item`.
    if (item != nullptr && !closed_ && _rvItem.Get() == item && gameObject().activeSelf()) {
        Close();
    }
}

void ConfirmUI::Close() {
    // Set before the hub starts closing, so a tap or a video answer that arrives during the
    // animation already finds the popup closed.
    closed_ = true;
    if (auto* hub = UIIndicator::Existing()) {
        hub->PopUpUI_CloseToReturn(&gameObject(), _popUpTrf.Get());
    }
}

// Only the references to the popup's parts are visited; the action, the claim and the opening
// number are runtime state and are left out.
void ConfirmUI::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_popUpTrf", _popUpTrf);
    visitor.Field("_moneyTrf", _moneyTrf);
    visitor.Field("_speedTrf", _speedTrf);
    visitor.Field("_dollTrf", _dollTrf);
    visitor.Field("_frameImg", _frameImg);
    visitor.Field("_durationImg", _durationImg);
    visitor.Field("_titleTxt", _titleTxt);
    visitor.Field("_titleShadowTxt", _titleShadowTxt);
    visitor.Field("_moneyDescriptionText", _moneyDescriptionText);
    visitor.Field("_moneyValueText", _moneyValueText);
    visitor.Field("_speedDescriptionText", _speedDescriptionText);
    visitor.Field("_speedValueText", _speedValueText);
    visitor.Field("_dollDescriptionText", _dollDescriptionText);
    visitor.Field("_dollRewardCountText", _dollRewardCountText);
    visitor.Field("_confirmBTN", _confirmBTN);
    visitor.Field("_confirmText", _confirmText);
    visitor.Field("_passticketBTN", _passticketBTN);
    visitor.Field("_passticketText", _passticketText);
    visitor.Field("_passticketBTNImg", _passticketBTNImg);
    visitor.Field("_passticketIconImg", _passticketIconImg);
    visitor.Field("_rvIconImage", _rvIconImage);
    visitor.Field("_cancelBTN", _cancelBTN);
    visitor.Field("_originButtonGroup", _originButtonGroup);
    visitor.Field("_freeButtonGroup", _freeButtonGroup);
}

}  // namespace TALMERIX::Component::UI
