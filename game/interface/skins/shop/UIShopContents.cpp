/*
 * Drives one skin card: what it shows, how its skin is bought and how it is put on. Initialize
 * ties the card to a skin row and the shop; from then on Refresh redraws it from the user record,
 * so code that changes the record has to call Refresh afterwards. The buy handlers take their
 * payment and meet in BuyReflesh, which unlocks, saves and redraws all cards. Selecting a skin
 * leads to ChangePlayerSkin for the avatar and RefreshSkinInShop for the preview, both of which
 * borrow models from the object pool. The preview's idle time is shared by all cards, so the
 * motion carries on from one model to the next.
 */
#include "game/interface/skins/shop/UIShopContents.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdsHelper.h"
#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/skins/UserSkinStat.h"
#include "game/interface/skins/shop/UIShop.h"
#include "game/interface/skins/shop/UIShopTouchCam.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace TALMERIX::UI {

namespace {

using DB::DataManager;
using Sound::SFX;
using Sound::SoundManager;
using Players = ::TALMERIX::Component::Players::Player;

// Language text of the toast shown when no rewarded video is ready.
constexpr int kNoVideoText = 17;
// Normalised time of the previewed model's idle motion, handed from one preview model to the next.
float previewIdleTime = 0.0f;

// The returned task is let go, so the caller carries on without waiting for the sound to end.
void Play(SFX sfx) {
    SoundManager::Instance().PlaySFXOneShot(sfx).Forget();
}

// An unset reference is skipped, so a card layout may leave out single parts. The helpers below
// follow the same rule.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetSprite(const platform::Ref<platform::Image>& image, const std::string& name) {
    const auto* sprites = ResourcesPoolingManager::Existing();
    if (image && sprites != nullptr) {
        image->set_sprite(sprites->GetSprite(name));
    }
}

void SetSprite(const platform::Ref<platform::Image>& image,
               const std::shared_ptr<const platform::Sprite>& sprite) {
    if (image) {
        image->set_sprite(sprite);
    }
}

void SetInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
    if (button) {
        button->set_interactable(interactable);
    }
}

}  // namespace

// Gives a reference into the player's list, growing the list when it is too short. With 5 entries
// and skin 7 it grows to 8, and only the last one gets its key code. Growing can move the entries,
// so a reference taken earlier must not be used after a call that may add one.
DB::User::UserSkinData& UIShopContents::Record() const {
    auto& list = DataManager::user.userHasSkinList;
    if (num >= static_cast<int>(list.size())) {
        platform::Log::Error("[UIShopContents] the player record has no entry for skin " +
                             std::to_string(num) + "; a locked one is added");
        list.resize(static_cast<std::size_t>(num) + 1);
        list.back().keyCode = std::to_string(num);
    }
    return list[static_cast<std::size_t>(num)];
}

// Computed from the current video count on each call, so a price held across a change of that
// count is out of date.
int UIShopContents::PassTicketPrice() const {
    return SkinPrice::PassTicketPrice(skinData, Record().currentVideoCount, passTicketCost);
}

// Turns the last previewed model back to face its default direction when the card is switched on
// again.
void UIShopContents::OnEnable() {
    if (selectedSkinModeling) {
        selectedSkinModeling->transform().set_localRotation(platform::Quaternion::identity());
    }
}

void UIShopContents::Initialize(int key, UIShop& owner) {
    transform().set_localScale(platform::Vector3::one());
    transform().set_localPosition(platform::Vector3::zero());
    // The shop and number are stored before the row lookup, because Record, Refresh and the button
    // handlers depend on them.
    shop = &owner;
    num = key;
    const auto row = GameInfo::skinPackageDatas.find(key);
    if (row == GameInfo::skinPackageDatas.end()) {
        platform::Log::Error("[UIShopContents] skin " + std::to_string(key) + " has no row");
        return;
    }
    skinData = row->second;
    SetSprite(icon, skinData.icon);
    if (requireText) {
        requireText->set_text(SkinPrice::RequireLabel(skinData.requireStage));
    }
    // Only the card of the worn skin goes in here. It dresses the avatar, scrolls the carousel to
    // itself and becomes the selected card, so the shop opens on the skin the player is wearing.
    if (DataManager::user.currentSkinNum == num) {
        ChangePlayerSkin();
        owner.SetScrollPosition(num);
        if (owner.prevSelected && owner.prevSelected.Get() != this) {
            owner.prevSelected->Refresh();
        }
        owner.prevSelected = this;
        // The skin is handed over first, so that the update works with this skin's data.
        UserSkinStat::SetData(num);
        UserSkinStat::StatUpdate();
    }
    Refresh();
}

// Redraws the card purely from the record, the skin row and the user's balance and stage. It takes
// no payment and unlocks nothing, so it can be called as often as needed.
void UIShopContents::Refresh() {
    const DB::User::UserSkinData& record = Record();
    skinLocked = record.isLocked;
    // A locked card shows the lock parts and the buy area, an owned one the select button; the two
    // sets are never shown together.
    for (const auto* overlay : {&lockTextTrf, &lockMaskTrf, &lockIconTrf, &buyBTNTrf}) {
        Show(*overlay, skinLocked);
    }
    Show(selectBTNTrf, !skinLocked);
    Show(emptyTrf, !skinLocked);
    const int price = PassTicketPrice();
    if (costPassTicketBTNText) {
        costPassTicketBTNText->set_text(ExtensionMethods::Convert(price));
    }
    if (costVideoBTNText) {
        costVideoBTNText->set_text(SkinPrice::VideoProgress(record.currentVideoCount, skinData.costVideo));
    }
    const bool worn = DataManager::user.currentSkinNum == num;
    for (const auto* mark : {&selectIcon, &selectedTooTrf, &checkTrf}) {
        Show(*mark, worn);
    }
    const bool reached = SkinPrice::StageReached(skinData.requireStage);
    // Both conditions count: a skin costing 10 with two videos at 3 each needs 4 tickets, yet it
    // stays grey with 4 tickets while its stage is not reached.
    const bool affordable = reached && DataManager::user.PassTicket() >= static_cast<float>(price);
    // The money button depends on the stage alone. Whether the money suffices is checked at the
    // press, in PushBuyOnMoney.
    SetInteractable(buyMoneyBTN, reached);
    SetInteractable(buyPassTicketBTN, affordable);
    SetInteractable(buyVideoBTN, reached);
    if (requireText) {
        requireText->gameObject().SetActive(!reached);
    }
    SetSprite(costPassTicketBTNImg, affordable ? "Ticket_Icon" : "Ticket_Icon_Gray");
    SetSprite(costVideoBTNImg, reached ? "AD_Icon" : "AD_Icon_Gray");
    SetSprite(buyPassTicketBTNImg, affordable ? selectCanBuy_PassTicket : selectCantBuy_Gray);
    SetSprite(buyVideoBTNImg, reached ? selectCanBuy_Video : selectCantBuy_Gray);
    // These test the costs in the row, not the lowered price, so the ticket button stays visible
    // when watched videos have brought its price down to 0.
    Show(videoBTNTrf, skinData.costVideo > 0);
    Show(passTicketBTNTrf, skinData.costPassTicket > 0);
}

// Remembers the animator by the model's address, which saves searching the children again when the
// pool hands out the same model. A model without an animator is searched anew each time, and the
// caller gets null.
platform::Animator* UIShopContents::AnimatorOf(platform::GameObject& model) {
    auto& cached = animsDic[&model];
    if (!cached) {
        cached = model.GetComponentInChildren<platform::Animator>(true);
    }
    return cached.Get();
}

// The layer is set object by object, so the walk has to reach every child; a part left out would
// stay on its old layer and show in the wrong camera.
void UIShopContents::ChangeObjectLayerRecursively(platform::Transform& object, const std::string& layerName) {
    object.gameObject().set_layer(platform::LayerMask::NameToLayer(layerName));
    for (int i = 0; i < object.childCount(); ++i) {
        ChangeObjectLayerRecursively(*object.GetChild(i), layerName);
    }
}

// Swaps the model in the preview: it saves the angle and idle time of the old one, returns it to
// the pool, then places this card's model with both values. Without a shop or a holder there is
// nothing to do.
void UIShopContents::RefreshSkinInShop() {
    if (!shop || !shop->skinTrf) {
        return;
    }
    UIShopTouchCam* rotator = shop->touchCam.Get();
    if (rotator != nullptr && rotator->rotateModel) {
        // Read before the old model goes back, so the new one appears at the angle the player had
        // turned the preview to.
        _angle = rotator->rotateModel->localRotation().eulerAngles();
    }
    platform::Transform& holder = *shop->skinTrf;
    // Empties the holder from the last child. The loop ends only because returning a model to the
    // pool takes it out of the holder.
    while (holder.childCount() > 0) {
        platform::GameObject& old = holder.GetChild(holder.childCount() - 1)->gameObject();
        if (platform::Animator* animator = AnimatorOf(old)) {
            previewIdleTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        }
        ObjectPool::Instance().ReturnObjectToPool(&old);
    }
    platform::GameObject* model = ObjectPool::Instance().GetObjectFromPool(skinData.skinCode);
    // The old model is already gone by now, so a missing one leaves the preview empty.
    if (model == nullptr) {
        platform::Log::Error("[UIShopContents] no pooled model " + skinData.skinCode);
        return;
    }
    selectedSkinModeling = model;
    if (rotator != nullptr) {
        rotator->rotateModel = &model->transform();
    }
    // Set before the model is switched on, so it does not appear on another layer first.
    // `shopLayerName` has to name the layer the shop's preview camera shows.
    ChangeObjectLayerRecursively(model->transform(), shopLayerName);
    model->SetActive(true);
    platform::Transform& placed = model->transform();
    placed.SetParent(&holder);
    // Local values count relative to the parent, so they are set after the model has joined the
    // holder. The scale also needs the reset, since a pooled model may have been put away in the
    // middle of its pop.
    placed.set_localScale(platform::Vector3::one());
    placed.set_localRotation(platform::Quaternion::Euler(_angle));
    placed.set_localPosition(platform::Vector3::zero());
    // A short pop, up to 1.1 and back to 1 in 0.2 seconds. The link ends it when the model is
    // disabled, so it does not keep scaling a model that has gone back to the pool.
    platform::Tweens::Sequence()
        .Append(platform::Tweens::DOScale(placed, 1.1f, 0.1f))
        .Append(platform::Tweens::DOScale(placed, 1.0f, 0.1f))
        .SetLink(model, platform::LinkBehaviour::KillOnDisable);
    if (platform::Animator* animator = AnimatorOf(*model)) {
        // Starts at the time read from the previous model, so the idle motion does not jump back
        // to its beginning.
        UIShop::SetHumanModelAnim(*animator, previewIdleTime);
    }
}

// Exchanges the model on the avatar and then the one in the preview. The two are separate objects
// taken from the pool under the same skin code. Without an avatar neither is changed.
void UIShopContents::ChangePlayerSkin() {
    Players* avatar = Players::Existing();
    if (avatar == nullptr) {
        return;
    }
    if (avatar->anim) {
        ObjectPool::Instance().ReturnObjectToPool(&avatar->anim->gameObject());
        // Cleared at once, so that the avatar does not keep pointing at a returned model if no new
        // one can be had.
        avatar->anim.Reset();
    }
    platform::GameObject* model = ObjectPool::Instance().GetObjectFromPool(skinData.skinCode);
    if (model == nullptr) {
        platform::Log::Error("[UIShopContents] no pooled model " + skinData.skinCode);
        return;
    }
    platform::Animator* animator = AnimatorOf(*model);
    // The same pooled models serve the preview too, so this one may still be on the shop layer and
    // has to be moved to the avatar's.
    ChangeObjectLayerRecursively(model->transform(), skinLayerName);
    model->SetActive(true);
    platform::Transform& placed = model->transform();
    placed.SetParent(&avatar->transform());
    placed.set_localScale(platform::Vector3::one());
    placed.set_localRotation(platform::Quaternion::identity());
    placed.set_localPosition(platform::Vector3::zero());
    avatar->anim = animator;
    RefreshSkinInShop();
}

// More than a test: when the card is not centred it also scrolls to it. A first press on a card at
// the side therefore only brings it to the middle, and a second one buys. Without a shop the
// answer is false.
bool UIShopContents::IsCenterBtn() {
    if (shop && shop->center == num) {
        return true;
    }
    if (shop) {
        shop->SetScrollPosition(num);
    }
    return false;
}

void UIShopContents::PushBuyOnMoney() {
    if (!IsCenterBtn()) {
        return;
    }
    DB::User& user = DataManager::user;
    if (user.StageMoney() < static_cast<float>(skinData.costMoney)) {
        Play(SFX::SE_Btn_Cancel);
        return;
    }
    Vibration::Vibrate();
    // The money is taken before BuyReflesh, whose save then stores the payment and the unlock
    // together.
    user.set_StageMoney(user.StageMoney() - static_cast<float>(skinData.costMoney));
    BuyReflesh();
}

void UIShopContents::PushBuyOnPassTicket() {
    if (!IsCenterBtn()) {
        return;
    }
    DB::User& user = DataManager::user;
    // Worked out once, so the check and the deduction use the same amount. It must come before
    // BuyReflesh, which resets the video count the price depends on.
    const int price = PassTicketPrice();
    if (user.PassTicket() < static_cast<float>(price)) {
        Play(SFX::SE_Btn_Cancel);
        return;
    }
    Vibration::Vibrate();
    user.set_PassTicket(user.PassTicket() - static_cast<float>(price));
    BuyReflesh();
}

// Only starts the video; the reward is handled in VideoWatched when the callback comes. If no
// video is ready, a message is shown and nothing is counted.
void UIShopContents::PushBuyOnVideo() {
    if (!IsCenterBtn()) {
        return;
    }
    if (!Orrivane::Ads::AdManager::IsRewardedAdReady()) {
        if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
            hud->OpenUIMessage(LanguageManager::GetLanguageData(kNoVideoText));
        }
        return;
    }
    // The answer comes later, when the card may no longer exist. The callback therefore holds a
    // checked reference instead of a bare `this`.
    const platform::Ref<UIShopContents> self(this);
    Orrivane::LaunchOps::Ads::AdsHelper::RewardedVideo::Show(
        Orrivane::LaunchOps::Ads::ERewardedPlacement::Player_Skin_Purchased, [self](bool rewarded) {
            if (self) {
                self->VideoWatched(rewarded);
            }
        });
}

// Counts one watched video, which moves the progress on and lowers the ticket price as well. A
// video without a reward changes nothing.
void UIShopContents::VideoWatched(bool rewarded) {
    if (!rewarded) {
        return;
    }
    if (auto* camera = CameraManager::Existing()) {
        camera->ZoomReset();
    }
    Vibration::Vibrate();
    // The reference stays valid through the PassTicketPrice call below: this call has made sure
    // the entry exists, so the list does not grow again.
    DB::User::UserSkinData& record = Record();
    ++record.currentVideoCount;
    if (costVideoBTNText) {
        costVideoBTNText->set_text(SkinPrice::VideoProgress(record.currentVideoCount, skinData.costVideo));
    }
    if (costPassTicketBTNText) {
        costPassTicketBTNText->set_text(ExtensionMethods::Convert(PassTicketPrice()));
    }
    // With a cost of 3 videos, the first and second are saved as progress and end here; the third
    // goes on to the purchase.
    if (record.currentVideoCount < skinData.costVideo) {
        AllContentsListRefresh();
        DataManager::SaveUser_Data(false);
        return;
    }
    Vibration::Vibrate();
    BuyReflesh();
}

// The common end of the three ways to buy, called once the price has been paid. It does not check
// any payment itself.
void UIShopContents::BuyReflesh() {
    Play(SFX::SE_CashRegister);
    DB::User::UserSkinData& record = Record();
    record.isLocked = false;
    record.currentVideoCount = 0;
    // Comes after the unlock, so the stats are updated with the skin already owned.
    UserSkinStat::StatUpdate();
    DataManager::SaveUser_Data(false);
    // All cards are redrawn, not just this one, because a payment in tickets can leave other skins
    // out of reach.
    AllContentsListRefresh();
}

// Hands over the skin without payment. The video count is kept, and only this card is redrawn.
void UIShopContents::Unlock() {
    Play(SFX::SE_Upgrade);
    Record().isLocked = false;
    Show(selectBTNTrf, true);
    Show(buyBTNTrf, false);
    Show(emptyTrf, false);
    DataManager::SaveUser_Data(false);
    Refresh();
}

// Moves the worn mark after a selection, so the current skin number must already be up to date.
// Each card decides in Refresh whether it is worn; this method only finds the cards that need
// redrawing.
void UIShopContents::RefreshSelectionMarks() {
    Refresh();
    if (shop) {
        for (const platform::Ref<UIShopContents>& card : shop->contentsList) {
            // Looks for another card that still shows the mark. The search stops at the first one,
            // as only one skin is worn at a time.
            if (card && card.Get() != this && card->selectIcon && card->selectIcon->activeSelf()) {
                card->Refresh();
                break;
            }
        }
        if (shop->prevSelected) {
            shop->prevSelected->Refresh();
        }
        shop->prevSelected = this;
    }
}

// Puts on an owned skin, or just previews a locked one. Pressing the card of the worn skin does
// nothing, not even a sound.
void UIShopContents::PushSelectBTN() {
    if (DataManager::user.currentSkinNum == num) {
        return;
    }
    Play(SFX::SE_Btn_Basic);
    if (shop) {
        shop->SetScrollPosition(num);
    }
    if (Record().isLocked) {
        RefreshSkinInShop();
    } else {
        // The number is changed before the marks are refreshed, since Refresh compares against it.
        // ChangePlayerSkin also updates the preview, so both branches end with this skin on show.
        DataManager::user.currentSkinNum = num;
        DataManager::SaveUser_Data(false);
        ChangePlayerSkin();
        UserSkinStat::SetData(num);
        UserSkinStat::StatUpdate();
    }
    RefreshSelectionMarks();
}

// Previews the skin whether it is locked or owned, but makes it the current one only when it is
// owned.
void UIShopContents::PushContentMainUIBTN() {
    Play(SFX::SE_Btn_Basic);
    if (shop) {
        shop->SetScrollPosition(num);
    }
    if (!Record().isLocked) {
        DataManager::user.currentSkinNum = num;
        UserSkinStat::SetData(num);
        UserSkinStat::StatUpdate();
    }
    RefreshSkinInShop();
    Refresh();
    if (shop) {
        if (shop->prevSelected) {
            // The current number may have changed above, so the card selected before is redrawn to
            // drop its mark.
            shop->prevSelected->Refresh();
        }
        shop->prevSelected = this;
    }
}

// Redraws each card of the shop; a card that has no shop yet redraws only itself.
void UIShopContents::AllContentsListRefresh() {
    if (!shop) {
        Refresh();
        return;
    }
    for (const platform::Ref<UIShopContents>& card : shop->contentsList) {
        if (card) {
            card->Refresh();
        }
    }
}

// Covers the card's parts and settings, including the ticket discount per video, which can thus
// differ from the default. The skin number, row and lock state are left out, because Initialize
// and Refresh fill them in.
void UIShopContents::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("passTicketCost", passTicketCost);
    visitor.Field("shop", shop);
    visitor.Field("icon", icon);
    visitor.Field("lockTextTrf", lockTextTrf);
    visitor.Field("lockMaskTrf", lockMaskTrf);
    visitor.Field("lockIconTrf", lockIconTrf);
    visitor.Field("emptyTrf", emptyTrf);
    visitor.Field("costPassTicketBTNImg", costPassTicketBTNImg);
    visitor.Field("costPassTicketBTNText", costPassTicketBTNText);
    visitor.Field("costVideoBTNImg", costVideoBTNImg);
    visitor.Field("costVideoBTNText", costVideoBTNText);
    visitor.Field("requireText", requireText);
    visitor.Field("selectCanBuy_Video", selectCanBuy_Video);
    visitor.Field("selectCantBuy_Gray", selectCantBuy_Gray);
    visitor.Field("selectCanBuy_PassTicket", selectCanBuy_PassTicket);
    visitor.Field("buyMoneyBTN", buyMoneyBTN);
    visitor.Field("buyPassTicketBTN", buyPassTicketBTN);
    visitor.Field("buyVideoBTN", buyVideoBTN);
    visitor.Field("buyMoneyBTNImg", buyMoneyBTNImg);
    visitor.Field("buyPassTicketBTNImg", buyPassTicketBTNImg);
    visitor.Field("buyVideoBTNImg", buyVideoBTNImg);
    visitor.Field("selectBTNTrf", selectBTNTrf);
    visitor.Field("buyBTNTrf", buyBTNTrf);
    visitor.Field("selectIcon", selectIcon);
    visitor.Field("selectedTooTrf", selectedTooTrf);
    visitor.Field("checkTrf", checkTrf);
    visitor.Field("videoBTNTrf", videoBTNTrf);
    visitor.Field("passTicketBTNTrf", passTicketBTNTrf);
    visitor.Field("skinLayerName", skinLayerName);
    visitor.Field("shopLayerName", shopLayerName);
}

}  // namespace TALMERIX::UI
