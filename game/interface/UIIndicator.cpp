/*
 * Runs the shared services of a stage's HUD: pooled popups and their scale animations, the
 * registry of running buffs, toasts and the icons that fly to the currency counters. Awake loads
 * the button sprites, and Start builds the buff icon lookup and empties the buff registry. The
 * popup openers take a copy from ObjectPool, look up its component, log and return when either is
 * missing, and then initialise it. CreateBuff registers a row and applies its effect; RemoveBuff
 * takes the row out and undoes the effect, which for the Dollars phase calls CreateBuff again for
 * CoolDown. Currency flights are coroutines that share one timer.
 */
#include "game/interface/UIIndicator.h"

#include "game/interface/map/UI_MapBTN.h"

#include <algorithm>

#include "framework/app/User.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/EffectGenerator.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/IAPManager.h"
#include "game/interface/buffs/UIBuff.h"
#include "game/interface/cheat/Cheat.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/currency/UIMessege.h"
#include "game/interface/hud/PopUpJoyStick.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/rewards/AdBuff.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/interface/settings/UISetting.h"
#include "game/interface/shop/UIItemShop.h"
#include "game/interface/shop/UIPurchasePopUp.h"
#include "game/interface/skins/shop/UIShop.h"
#include "game/interface/widgets/UITriggeringActive.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace TALMERIX::Component::UI {

using DB::DataManager;
using DB::GoodsType;
using DB::RvItemSettingData;
using Players = TALMERIX::Component::Players::Player;
using TALMERIX::Component::Players::AnimState;

namespace {

platform::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

// Takes a pooled copy and shows it detached, at the world origin with scale 1.
platform::GameObject* TakeShown(std::string_view key) {
    platform::GameObject* copy = ObjectPool::Instance().GetObjectFromPool(key);
    if (copy == nullptr) {
        platform::Log::Error("[UIIndicator] the pool holds no \"" + std::string(key) + "\"");
        return nullptr;
    }
    copy->transform().SetParent(nullptr);
    copy->transform().set_position(platform::Vector3::zero());
    copy->transform().set_localScale(platform::Vector3::one());
    // Activated last, so the copy is already detached, placed and scaled when it becomes active.
    copy->SetActive(true);
    return copy;
}

}  // namespace

void UIIndicator::Awake() {
    Singleton<UIIndicator>::Awake();
    const ResourcesPoolingManager& sprites = ResourcesPoolingManager::Instance();
    OrangeBtnSpr = sprites.GetSprite("Orange_Btn");
    purpleBTNSpr = sprites.GetSprite("Purple_Btn");
    grayBTNSpr = sprites.GetSprite("Gray_Btn");
    grayIconSpr = sprites.GetSprite("Ticket_Icon_Gray");
    pupleIconSpr = sprites.GetSprite("Ticket_Icon");
    if (cheat) {
        cheat->CheatInit();
    }
    // The callback looks the hub up on each call instead of capturing this, so it outlives the hub
    // without holding a stale pointer. It yields null when no hub exists or the bar is not set.
    ExtensionMethods::moneyBar = [] {
        UIIndicator* hub = UIIndicator::Existing();
        return hub != nullptr ? hub->moneyBarUITrf.Get() : nullptr;
    };
}

void UIIndicator::Start() {
    // Indexes the icons by sprite name for BuffIcon. Empty slots are skipped, and of two sprites
    // with the same name the later one wins.
    for (const auto& sprite : buffIconSprs) {
        if (sprite) {
            buffIconDic[sprite->name()] = sprite;
        }
    }
    if (CamChange) {
        CamChange->SetActive(false);
    }
    AdBuff::Instance().InitBuff();
    // Drops only the registry entries; the rows themselves are neither stopped nor returned to the
    // pool here.
    timerDictionary.clear();
    if (Orrivane::Core::User::NoAds() && noadsUI) {
        noadsUI->gameObject().SetActive(false);
    }
}

std::shared_ptr<const platform::Sprite> UIIndicator::BuffIcon(std::string_view name) const {
    const auto icon = buffIconDic.find(name);
    return icon != buffIconDic.end() ? icon->second : nullptr;
}

// CreateBuff and RemoveBuff must build the same key for the same buff, or the row is never found
// again. The phase is part of the key, so the Dollars and CoolDown rows of one reward are separate
// entries, while None leaves the bare name.
std::string UIIndicator::BuffKey(std::string_view name, MainPlaceRvList mainPlace) {
    std::string key(name);
    if (mainPlace != MainPlaceRvList::None) {
        key += "_" + platform::Enum<MainPlaceRvList>::Name(mainPlace);
    }
    return key;
}

int UIIndicator::IconCount(int amount) const {
    // With the default bounds 2 and 12, an amount of 1 gives 2 icons, 5 gives 5 and 1000 gives 12;
    // zero and negative amounts also give 2. std::clamp requires that minCurrencyObj does not
    // exceed maxCurrencyObj.
    return std::clamp(amount, minCurrencyObj, maxCurrencyObj);
}

void UIIndicator::PopUpUI_Open(platform::Transform* popup) {
    if (popup == nullptr) {
        return;
    }
    // Ends tweens still running on this transform first, since they would go on writing the scale
    // that is reset to zero on the next line.
    platform::Tweens::Kill(*popup);
    popup->set_localScale(platform::Vector3::zero());
    // Grows from 0 to 1.15 in 0.25 s and settles at 1.0 in another 0.2 s, so opening takes 0.45 s.
    platform::Tweens::Sequence()
        .Append(platform::Tweens::DOScale(*popup, Uniform(1.15f), 0.25f).SetEase(platform::Ease::OutQuad))
        .Append(platform::Tweens::DOScale(*popup, Uniform(1.0f), 0.2f).SetEase(platform::Ease::OutQuad))
        .SetLink(&popup->gameObject());
}

void UIIndicator::PopUpUI_CloseToReturn(platform::GameObject* popup, platform::Transform* scaling) {
    if (popup == nullptr || scaling == nullptr) {
        return;
    }
    const int id = scaling->GetInstanceID();
    // The insert doubles as the test: it fails when the id is already present, which means a close
    // is running on this transform. Without it a double press would return the same popup to the
    // pool twice.
    if (!closing_.insert(id).second) {
        return;
    }
    // The completion runs about 0.3 s later, when the popup or the hub may be gone, so it captures
    // references it can test rather than raw pointers.
    platform::Ref<platform::GameObject> closed = popup;
    platform::Ref<UIIndicator> self = this;
    platform::Tweens::Sequence()
        .Append(platform::Tweens::DOScale(*scaling, Uniform(1.2f), 0.1f).SetEase(platform::Ease::OutQuad))
        .Append(platform::Tweens::DOScale(*scaling, Uniform(0.0f), 0.2f).SetEase(platform::Ease::OutQuad))
        .OnComplete([closed, self, id] {
            // The id is released on completion, so the same pooled popup can be closed again after
            // its next opening.
            if (self) {
                self->closing_.erase(id);
            }
            if (closed) {
                ObjectPool::Instance().ReturnObjectToPool(closed.Get());
            }
        })
        .SetLink(&scaling->gameObject());
}

void UIIndicator::MapBtn_OnOff(bool on) {
    if (_mapBtn) {
        _mapBtn->MapBtnOnOff(on);
    }
}

void UIIndicator::MapBtn_AnimStart() {
    if (_mapBtn) {
        _mapBtn->MapAnimStart();
    }
}

void UIIndicator::PopUpConfirmUI(std::function<void()> action, RVItem* rvItem,
                                 const DB::RvItemSettingData& data, int getMoney, RideState rideType) {
    auto& pool = ObjectPool::Instance();
    // The previous popup goes back before the next one is requested, so the pool can hand out the
    // same copy again.
    if (prevPopUpUI) {
        pool.ReturnObjectToPool(prevPopUpUI.Get());
    }
    platform::GameObject* popup = pool.GetObjectFromPool("UI_RVPopUp");
    ConfirmUI* confirm = popup != nullptr ? pool.FindComponent<ConfirmUI>(popup) : nullptr;
    if (confirm == nullptr) {
        platform::Log::Error("[UIIndicator] the pool holds no \"UI_RVPopUp\" popup");
        return;
    }
    prevPopUpUI = popup;
    confirmUI = confirm;
    confirm->Init(std::move(action), rvItem, data, getMoney, rideType);
    PopUpUI_Open(confirm->PopUpTrf());
}

void UIIndicator::PassTicketLook(int cost, platform::Image* button, platform::Image* icon) const {
    const auto* wallet = MoneyUI::Existing();
    // Without a wallet the price counts as not affordable, so the button is drawn grey. The button
    // and the icon are optional and handled independently.
    const bool affordable = wallet != nullptr && wallet->CheckToBuyPassTickets(cost);
    if (button != nullptr) {
        button->set_sprite(affordable ? purpleBTNSpr : grayBTNSpr);
    }
    if (icon != nullptr) {
        icon->set_sprite(affordable ? pupleIconSpr : grayIconSpr);
    }
}

void UIIndicator::OpenUIMessage(const std::string& text) {
    platform::GameObject* toast = TakeShown("UIMessege");
    if (toast == nullptr) {
        return;
    }
    if (auto* message = ObjectPool::Instance().FindComponent<UIMessege>(toast)) {
        message->Init(text);
    }
}

void UIIndicator::NoAdsPopUpBtnSetActive(bool on) {
    if (_noAdsBtn) {
        _noAdsBtn->SetActive(on);
    }
}

void UIIndicator::PushSettingBTN() {
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UI_Settings");
    auto* setting = popup != nullptr ? popup->GetComponent<UISetting>() : nullptr;
    if (setting == nullptr) {
        platform::Log::Error(":::: no UI_Settings template");
        return;
    }
    popup->transform().SetParent(nullptr);
    // Without an avatar the popup keeps the position it already had; the other steps run either
    // way.
    if (Players* avatar = Players::Existing()) {
        popup->transform().set_position(avatar->transform().position());
    }
    popup->transform().set_localScale(Uniform(1.0f));
    popup->SetActive(true);
    setting->InitPopUp();
    PopUpUI_Open(setting->PopUpTrf());
}

void UIIndicator::PushSNSPopUpBTN() {
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UI_SNSPopUp");
    auto* sns = popup != nullptr ? popup->GetComponent<SnsPopUp>() : nullptr;
    if (sns == nullptr) {
        platform::Log::Error(":::: no UI_SNSPopUp template");
        return;
    }
    popup->transform().SetParent(nullptr);
    popup->transform().set_position(platform::Vector3::zero());
    popup->transform().set_localScale(Uniform(1.0f));
    // The panel is checked only after the init call. The open animation scales that panel, not the
    // popup's root, and is skipped when there is no panel.
    sns->AllSnsPopupUI_Init();
    if (sns->allSnsPopupUI) {
        PopUpUI_Open(&sns->allSnsPopupUI->transform());
    }
}

void UIIndicator::PushNoAdsPopUpBTN() {
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UI_NoAds");
    auto* purchase = popup != nullptr ? popup->GetComponent<UIPurchasePopUp>() : nullptr;
    if (purchase == nullptr) {
        platform::Log::Error(":::: no UI_NoAds template");
        return;
    }
    purchase->Init(Orrivane::LaunchOps::IAP_v2::EProductName::NoAds);
    PopUpUI_Open(purchase->PopUpTrf());
}

void UIIndicator::PushUIItemShopBTN() {
    Sound::SoundManager::Instance().UIMuteOn();
    // A shop that still exists is only shown again: Init runs once for each shop taken from the
    // pool, not at each press. If the reference has become empty, the code below takes a new one.
    if (uiItemShop) {
        uiItemShop->gameObject().SetActive(true);
        return;
    }
    platform::GameObject* shop = ObjectPool::Instance().GetObjectFromPool("UIItemShop");
    uiItemShop = shop != nullptr ? shop->GetComponent<UIItemShop>() : nullptr;
    if (!uiItemShop) {
        platform::Log::Error(":::: no UIItemShop template");
        return;
    }
    shop->SetActive(true);
    uiItemShop->Init();
}

void UIIndicator::PushUIShopBTN() {
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool(::TALMERIX::UI::UIShop::kShopKey);
    auto* shop = popup != nullptr ? popup->GetComponent<::TALMERIX::UI::UIShop>() : nullptr;
    if (shop == nullptr) {
        platform::Log::Error("[UIIndicator] the pool has no skin shop");
        return;
    }
    // Unlike the item shop, the skin shop is requested from the pool and initialised at each
    // press, so this reference is replaced every time.
    uiShop = shop;
    popup->SetActive(true);
    shop->Initialize();
}

void UIIndicator::PushCamChangeBtn() {
    if (Players* avatar = Players::Existing()) {
        avatar->PlayerRideCamChange();
    }
}

void UIIndicator::CreateBuff(const std::string& name, MainPlaceRvList mainPlace) {
    const auto row = GameInfo::RvItemSetting.find(name);
    if (row == GameInfo::RvItemSetting.end()) {
        platform::Log::Error(":::: 보상 테이블에 없는 버프입니다(" + name + ")");
        return;
    }
    const std::string key = BuffKey(name, mainPlace);
    // A restart drops the old entry before stopping its row. Any RemoveBuff for the same key made
    // while the row stops then finds nothing and returns, so it cannot undo the effect or touch
    // the entry registered below.
    if (const auto running = timerDictionary.find(key); running != timerDictionary.end()) {
        const platform::Ref<UIBuff> old = running->second;
        timerDictionary.erase(running);
        if (old) {
            old->StopBuff();
        }
    }
    platform::GameObject* copy = ObjectPool::Instance().GetObjectFromPool("Buff");
    UIBuff* buff = copy != nullptr ? ObjectPool::Instance().FindComponent<UIBuff>(copy) : nullptr;
    if (buff == nullptr) {
        platform::Log::Error("[UIIndicator] the pool holds no \"Buff\" row");
        return;
    }
    copy->transform().SetParent(buffUITrf.Get());
    copy->transform().set_position(platform::Vector3::zero());
    copy->transform().set_localScale(platform::Vector3::one());
    copy->SetActive(true);
    // A reference into the reward table, not a copy: the phase written below stays in the table
    // and reaches the row through Init. RemoveBuff rebuilds its key from that phase, so it has to
    // match the one the row was registered under. With None the stored phase is left as it is.
    RvItemSettingData& data = row->second;
    if (mainPlace != MainPlaceRvList::None) {
        data.mainPlaceKey = mainPlace;
    }
    ApplyBuff(data, mainPlace);
    buff->Init(data);
    timerDictionary[key] = buff;
    // The new child changes the size of the row list, so its layout is rebuilt, provided the
    // parent has a RectTransform.
    if (buffUITrf) {
        if (auto* rect = buffUITrf->gameObject().GetComponent<platform::RectTransform>()) {
            TextRebuilder::LayoutRootRebuild(*rect);
        }
    }
}

// Only two cases have an effect: a Speed buff, and a MainPlaceRV buff in its Dollars phase. A
// CoolDown row therefore only runs its time and applies nothing when it is created.
void UIIndicator::ApplyBuff(const RvItemSettingData& data, MainPlaceRvList mainPlace) {
    if (data.rvType == RVItemType::Speed) {
        if (Players* avatar = Players::Existing()) {
            EffectGenerator::ItemDust(avatar->transform().position());
            // The multiplier is stored before PlayerSpeedSetting runs, so that call already sees
            // the new value; UndoBuff keeps the same order.
            avatar->itemSpeed = data.Speedmultiplier;
            avatar->PlayerSpeedSetting();
        }
    } else if (data.rvType == RVItemType::MainPlaceRV && mainPlace == MainPlaceRvList::Dollars) {
        AdBuff::Instance().ApplyUpgradeIncome();
    }
}

void UIIndicator::RemoveBuff(RvItemSettingData& data) {
    // The key is built before UndoBuff runs, because undoing can change the phase in data. Only
    // MainPlaceRV buffs carry a phase; the others use the bare name.
    const MainPlaceRvList phase =
        data.rvType == RVItemType::MainPlaceRV ? data.mainPlaceKey : MainPlaceRvList::None;
    const std::string key = BuffKey(data.nameKey, phase);
    const auto running = timerDictionary.find(key);
    if (running == timerDictionary.end()) {
        return;
    }
    // The row is copied out because erasing destroys the map's reference. The entry goes before
    // the undo, so a nested call for the same key returns early instead of undoing twice.
    const platform::Ref<UIBuff> row = running->second;
    timerDictionary.erase(running);
    const bool ride = data.rvType == RVItemType::Speed;
    UndoBuff(data);
    if (row) {
        ObjectPool::Instance().ReturnObjectToPool(&row->gameObject());
    }
    // Comes after UndoBuff, which sets itemSpeed to 1 and rideState to None; run earlier, anything
    // this call sets there would be overwritten.
    if (ride && DataManager::user.premiumIAP) {
        IAPManager::Ride();
    }
}

// Reverses ApplyBuff and moves a MainPlaceRV buff on by one phase: Dollars is followed by a
// CoolDown row, and CoolDown by None. CreateBuff and RemoveBuff thus call each other, but the
// chain stops after the cooldown.
void UIIndicator::UndoBuff(RvItemSettingData& data) {
    if (data.rvType == RVItemType::Speed) {
        Players* avatar = Players::Existing();
        if (avatar == nullptr) {
            return;
        }
        avatar->itemSpeed = 1.0f;
        avatar->PlayerSpeedSetting();
        EffectGenerator::ItemDust(avatar->transform().position());
        avatar->rideState = RideState::None;
        // The animation follows the avatar's current movement, so a buff that ends in mid-walk
        // does not leave it in the idle pose.
        avatar->SetAnim(avatar->moving ? AnimState::isWalking : AnimState::isIdle);
        if (avatar->objShaker) {
            avatar->objShaker->HolderSet();
        }
        return;
    }
    if (data.rvType != RVItemType::MainPlaceRV) {
        return;
    }
    if (data.mainPlaceKey == MainPlaceRvList::Dollars) {
        AdBuff::Instance().EndBuff();
        // CreateBuff writes CoolDown into the table row, and data may be that very row. The next
        // test must therefore stay an else-if: as a separate if it would see CoolDown and end the
        // cooldown at once.
        CreateBuff(data.nameKey, MainPlaceRvList::CoolDown);
    } else if (data.mainPlaceKey == MainPlaceRvList::CoolDown) {
        data.mainPlaceKey = MainPlaceRvList::None;
        // Resets the table row as well as data, since the caller may have passed a separate
        // object. Otherwise a later CreateBuff with None would hand the old CoolDown phase to its
        // row.
        if (const auto row = GameInfo::RvItemSetting.find(data.nameKey);
            row != GameInfo::RvItemSetting.end()) {
            row->second.mainPlaceKey = MainPlaceRvList::None;
        }
        AdBuff::Instance().EndCoolDown();
    }
}

// Returning true means only that the currency has a counter; target is still null when that bar is
// not set, so the caller has to check it.
bool UIIndicator::FlightOf(GoodsType goodsType, platform::Transform*& target, std::string& sprite) const {
    switch (goodsType) {
        case GoodsType::Gold:
            target = moneyBarUITrf.Get();
            // The icon differs by stage and its number is one above the enum value: a
            // SelectedStage value of 0 gives "UI_Money_Icon_st1".
            sprite =
                "UI_Money_Icon_st" + std::to_string(static_cast<int>(DataManager::user.SelectedStage) + 1);
            return true;
        case GoodsType::PassTicket:
            target = passTicketBarUITrf.Get();
            sprite = "UI_Ticket_Icon";
            return true;
        case GoodsType::Candy:
            target = candyBarUITrf.Get();
            sprite = "Candy";
            return true;
        case GoodsType::Video:
            break;
    }
    return false;
}

platform::Task<void> UIIndicator::MoneyMoveToUI(GoodsType goodsType, int amount, platform::Transform* start) {
    platform::Transform* target = nullptr;
    std::string spriteName;
    if (!FlightOf(goodsType, target, spriteName)) {
        platform::Log::Error(":::: 해당 재화 타입은 존재하지 않습니다(" +
                             platform::Enum<GoodsType>::Name(goodsType) + ")");
        co_return;
    }
    platform::Transform* from = start != nullptr ? start : moneyUITrf.Get();
    // The icon holder is needed even when a start is given, because each icon is parented to it.
    if (from == nullptr || target == nullptr || !moneyUITrf) {
        platform::Log::Error("[UIIndicator] a currency flight lacks its start, its bar or its icon holder");
        co_return;
    }
    // Start position and sprite are read once, so all icons leave from the same point even if the
    // start object moves or disappears during the flight.
    const platform::Vector3 origin = from->position();
    const platform::Ref<platform::Transform> bar = target;
    const std::shared_ptr<const platform::Sprite> sprite =
        ResourcesPoolingManager::Instance().GetSprite(spriteName);
    const platform::Ref<UIIndicator> self = this;
    const int icons = IconCount(amount);
    for (int i = 0; i < icons; ++i) {
        // The timer advances only while a flight waits here, so idle time does not count and the
        // first icon normally waits too. At 60 frames per second one frame adds about 0.0167,
        // below 0.02, so an icon leaves every second frame and 12 icons take about 0.4 s. Two
        // waiting flights both add frame time to the same timer and compete for each opening.
        while (self && self->timer < kIconGate) {
            co_await platform::Tasks::NextFrame();
            if (self) {
                self->timer += platform::Time::deltaTime();
            }
        }
        // The hub or the bar may have vanished during the wait; the remaining icons are then
        // dropped, and no member is touched before this check.
        if (!self || !bar) {
            co_return;
        }
        timer = 0.0f;
        platform::GameObject* icon = ObjectPool::Instance().GetObjectFromPool("UI_Money");
        if (icon == nullptr) {
            platform::Log::Error("[UIIndicator] the pool holds no \"UI_Money\" icon");
            co_return;
        }
        if (auto* image = icon->GetComponent<platform::Image>()) {
            image->set_sprite(sprite);
        }
        icon->SetActive(true);
        icon->transform().set_localScale(Uniform(1.25f));
        icon->transform().SetParent(moneyUITrf.Get());
        icon->transform().set_position(origin);
        // The movement is not awaited, so the loop goes on to the next icon while this one is
        // still in the air.
        ExtensionMethods::MoveInRandomArcUI(icon->transform(), *bar, true).Forget();
    }
}

void UIIndicator::SetInput(bool enabled) {
    if (!eventSystem) {
        platform::Log::Error("[UIIndicator] the HUD has no input event system to switch");
        return;
    }
    eventSystem->set_enabled(enabled);
}

void UIIndicator::SetJoyStick(PopUpJoyStick* stick) {
    joyStick = stick;
}

// Lists what is wired up in the scene. State made at run time is left out: the button sprites come
// from Awake, buffIconDic is built in Start from buffIconSprs, and the popup references and
// timerDictionary fill during play.
void UIIndicator::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("uiBTNs", uiBTNs);
    visitor.Field("buffUITrf", buffUITrf);
    visitor.Field("moneyUITrf", moneyUITrf);
    visitor.Field("_noAdsBtn", _noAdsBtn);
    visitor.Field("eventSystem", eventSystem);
    visitor.Field("_tutoraltext", _tutoraltext);
    visitor.Field("_arrow2DObj", _arrow2DObj);
    visitor.Field("_mapBtn", _mapBtn);
    visitor.Field("cheat", cheat);
    visitor.Field("moneyBarUITrf", moneyBarUITrf);
    visitor.Field("passTicketBarUITrf", passTicketBarUITrf);
    visitor.Field("candyBarUITrf", candyBarUITrf);
    visitor.Field("upgradePopUp", upgradePopUp);
    visitor.Field("CamChange", CamChange);
    visitor.Field("buffIconSprs", buffIconSprs);
    visitor.Field("uiSkinShop", uiSkinShop);
    visitor.Field("uiIAPShop", uiIAPShop);
    visitor.Field("noadsUI", noadsUI);
    visitor.Field("sideRV", sideRV);
}

}  // namespace TALMERIX::Component::UI
