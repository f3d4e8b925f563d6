/*
 * Turns store products into game rewards. Buy starts a purchase and reports its result to the
 * caller, who is responsible for granting it, while OnPurchased grants completed purchases that
 * the game is not waiting for. Both routes share awaited_, which marks the purchase in flight so
 * that the listener leaves it alone. Grant maps a product to its rewards, with amounts taken from
 * the shop table.
 */
#include "game/interface/IAPManager.h"

#include <string>

#include "framework/app/User.h"
#include "framework/purchases/PurchaseHelper.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/ads/InterstitialAd.h"
#include "game/interface/shop/UIItemShop.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;

namespace {

// The product's shop row, or nullptr (logged) when the table has none.
const DB::IAPData* RowOf(IAPManager::EProductName product) {
    // Looking up with find keeps a missing product from adding an empty row to the table.
    const auto found = GameInfo::IAPSetting.find(product);
    if (found == GameInfo::IAPSetting.end()) {
        platform::Log::Error(":::: IAP table has no row for " +
                             platform::Enum<IAPManager::EProductName>::Name(product));
        return nullptr;
    }
    return &found->second;
}

}  // namespace

void IAPManager::IAP_Init() {
    PurchaseHelper::InitCurrencyCode(nullptr, false);
}

void IAPManager::GetPassTicket(EProductName product) {
    if (const DB::IAPData* row = RowOf(product)) {
        auto& user = DB::DataManager::user;
        // The setter takes the new total, so the row's tickets are added to the current balance
        // first: 5 held and 10 bought are set as 15.
        user.set_PassTicket(user.PassTicket() + static_cast<float>(row->getPassTicket));
    }
}

void IAPManager::GetMoney(EProductName product) {
    const DB::IAPData* row = RowOf(product);
    // A row that is missing or holds no money leaves the stage's money untouched.
    if (row != nullptr && row->getMoney != 0) {
        DB::DataManager::user.SetMoney(row->getMoney);
    }
}

void IAPManager::RemoveAD() {
    Orrivane::Core::User::set_NoAds(true);
    // The flag is set and saved even when no HUD exists; only the visual refresh is skipped.
    if (auto* hud = Component::UI::UIIndicator::Existing()) {
        if (hud->noadsUI) {
            hud->noadsUI->gameObject().SetActive(false);
        }
        if (hud->uiItemShop) {
            hud->uiItemShop->SpecialPackUpdate();
        }
    }
    Orrivane::Core::User::Save();
    Ads::InterstitialAd::ADRemove();
}

void IAPManager::GetRide() {
    // Ownership is set before the save so that the record includes it, and saved before the avatar
    // is touched, so it is kept even when no avatar exists.
    DB::DataManager::user.premiumIAP = true;
    DB::DataManager::SaveUser_Data(false);
    Ride();
}

void IAPManager::Ride() {
    auto* avatar = Component::Players::Player::Existing();
    if (avatar == nullptr) {
        return;
    }
    // The state changes first because the pose, holder and speed updates below follow from it.
    avatar->rideState = RideState::Unicorn;
    avatar->SetAnimState();
    if (avatar->objShaker) {
        avatar->objShaker->HolderSet();
    }
    avatar->PlayerSpeedSetting();
}

bool IAPManager::Grant(EProductName product) {
    switch (product) {
        case EProductName::NoAds:
        case EProductName::NoAds2:
            RemoveAD();
            return true;
        case EProductName::PassTicketTier1:
        case EProductName::PassTicketTier2:
        case EProductName::PassTicketTier3:
        case EProductName::PassTicketTier4:
        case EProductName::PassTicketTier5:
        case EProductName::PassTicketTier6:
            GetPassTicket(product);
            return true;
        case EProductName::NoAdsPack:
            GetPassTicket(product);
            GetMoney(product);
            RemoveAD();
            return true;
        case EProductName::StarterPack:
            GetMoney(product);
            RemoveAD();
            return true;
        // The ride comes last, so the save inside GetRide also covers the tickets and money added
        // just before it.
        case EProductName::PremiumPack:
            GetPassTicket(product);
            GetMoney(product);
            RemoveAD();
            GetRide();
            return true;
        // False tells OnPurchased that nothing changed, so it skips the save.
        default:
            return false;
    }
}

// Relies on the six ticket tiers having consecutive values in the product enum; a product numbered
// between the first and last tier would also be bought as a consumable.
IAPManager::EProductCategory IAPManager::CategoryOf(EProductName product) {
    const auto value = static_cast<int>(product);
    const auto first = static_cast<int>(EProductName::PassTicketTier1);
    const auto last = static_cast<int>(EProductName::PassTicketTier6);
    return value >= first && value <= last ? EProductCategory::Consumable : EProductCategory::Nonconsumable;
}

void IAPManager::Buy(EProductName product, std::function<void(EBuyResult)> done) {
    // Read before TryBuy, since the callback needs to know whether another purchase was running
    // when this request was made.
    const bool busy = PurchaseHelper::IsProcessing;
    if (!busy) {
        // Set before the request goes out, so the listener recognises the product even if
        // completion is reported during the call.
        awaited_ = product;
    }
    PurchaseHelper::TryBuy(CategoryOf(product), product, [busy, done = std::move(done)](EBuyResult result) {
        // A refused second request must not forget the purchase that still runs.
        if (!busy) {
            awaited_.reset();
        }
        if (done) {
            done(result);
        }
    });
}

void IAPManager::RegistPurchasedListener() {
    // Clears any product left waiting, so that a purchase reported from now on is not mistaken for
    // one in flight.
    awaited_.reset();
    if (listenerId_) {
        PurchaseHelper::UnregistOnPurchasedProduct(*listenerId_);
    }
    listenerId_ = PurchaseHelper::RegistOnPurchasedProduct(&OnPurchased);
}

void IAPManager::OnPurchased(EProductCategory, EProductName product) {
    // An empty awaited_ equals no product, so with nothing in flight the purchase is granted. With
    // PassTicketTier1 in flight, a completed PassTicketTier1 is skipped here but a late NoAds is
    // still granted.
    if (awaited_ == product) {
        return;
    }
    platform::Log::Info("<color=#afeeee> item '" + platform::Enum<EProductName>::Name(product) +
                        "' granted from an earlier purchase </color>");
    // Most grants only change the record in memory, so it is saved here once the rewards have been
    // added.
    if (Grant(product)) {
        DB::DataManager::SaveUser_Data(false);
    }
}

}  // namespace TALMERIX
