/*
 * Shows one product as a shop card and carries its purchase from the button press to the grant.
 * Initialize fills the card and, for packages, adds a line for each thing included. PushBuyingBTN
 * covers the screen, starts the purchase and leaves the rest to a callback, where Settle grants
 * the product, lifts the cover and saves. The card's look is updated after that and only if the
 * card still exists, so the grant never waits on the interface.
 */
#include "game/interface/shop/UIItemShopContents.h"

#include "framework/app/User.h"
#include "framework/ui/loading/SimpleLoading.h"
#include "game/data/boot/DataManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/IAPManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/shop/UIItemShop.h"
#include "game/interface/shop/UIItemShopPackageContents.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

using Orrivane::LaunchOps::IAP_v2::EBuyResult;
using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

namespace {

// Lists the packages by name, whereas the shop picks the card template by enum range; a new
// package has to be added here to get its content lines.
bool IsPackage(UIItemShopContents::EProductName product) {
    return product == UIItemShopContents::EProductName::NoAdsPack ||
           product == UIItemShopContents::EProductName::StarterPack ||
           product == UIItemShopContents::EProductName::PremiumPack;
}

void RebuildLayout(platform::GameObject& object) {
    if (auto* rect = object.GetComponent<platform::RectTransform>()) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

}  // namespace

// The result is the ending of the background sprites' names: StarterPack gives "Shop_Pack_Blue"
// and "Shop_PackTitle_Blue".
std::string UIItemShopContents::PackColor(EProductName product) {
    switch (product) {
        case EProductName::NoAdsPack:
            return "Pink";
        case EProductName::StarterPack:
            return "Blue";
        case EProductName::PremiumPack:
            return "Purple";
        default:
            return "";
    }
}

void UIItemShopContents::Initialize(std::shared_ptr<const platform::Sprite> iconSprite,
                                    const std::string& title, const std::string& cost, EProductName product,
                                    const std::string& contentsText, const std::string& percentInfo) {
    if (icon) {
        icon->set_sprite(iconSprite);
    }
    // Title and cost are used without a check, so every card template must have both assigned; the
    // other parts are optional.
    titleText->SetText(title);
    costText->SetText(cost);
    // Set before BoughtCheck and AddPackageLine, which both read it.
    iapType = product;
    if (contextText) {
        contextText->SetText(contentsText);
    }
    if (percentText) {
        // The literal text "null" in the table means no percentage, and the label is then left
        // blank.
        percentText->SetText(percentInfo == "null" ? "" : percentInfo);
    }
    if (lightTrf) {
        // The light is on only when the card shows the same icon as ticket_6. Sprites are compared
        // by name, so two separate objects with the same name still match.
        lightTrf->gameObject().SetActive(iconSprite != nullptr && ticket_6 != nullptr &&
                                         iconSprite->name() == ticket_6->name());
    }
    // Has to follow the cost text: for an owned product it replaces the price with the sold-out
    // text, which a later SetText would overwrite.
    BoughtCheck();
    if (bgImage) {
        const std::string colour = PackColor(product);
        bgImage->set_sprite(TALMERIX::ResourcesPoolingManager::Instance().GetSprite("Shop_Pack_" + colour));
        if (titleBgImage) {
            titleBgImage->set_sprite(
                TALMERIX::ResourcesPoolingManager::Instance().GetSprite("Shop_PackTitle_" + colour));
        }
    }
    const auto row = TALMERIX::GameInfo::IAPSetting.find(product);
    // Lines appear in a fixed order, and only for what the row grants. A row with no ride, 10 pass
    // tickets, no money and ad removal gives two lines: PassTicket with 10, then NoAds with 0, as
    // it has no amount.
    if (IsPackage(product) && row != TALMERIX::GameInfo::IAPSetting.end() && packageContentsTrf) {
        if (row->second.ride) {
            AddPackageLine("Ride", 0);
        }
        if (row->second.getPassTicket > 0) {
            AddPackageLine("PassTicket", row->second.getPassTicket);
        }
        if (row->second.getMoney > 0) {
            AddPackageLine("Money", row->second.getMoney);
        }
        if (row->second.adsRemove) {
            AddPackageLine("NoAds", 0);
        }
        // The inner list is laid out before the whole card, whose size can depend on it.
        RebuildLayout(packageContentsTrf->gameObject());
    }
    RebuildLayout(gameObject());
}

void UIItemShopContents::AddPackageLine(const std::string& key, int amount) {
    auto* pool = ObjectPool::Existing();
    platform::GameObject* line =
        pool != nullptr ? pool->GetObjectFromPool("UIItemShopPackageContent") : nullptr;
    // Covers both a missing pool and a missing template. The line is then left out and the rest of
    // the card is still built.
    if (line == nullptr) {
        platform::Log::Error(":::: no UIItemShopPackageContent template for the package line " + key);
        return;
    }
    line->transform().SetParent(packageContentsTrf.Get());
    // Position and scale are relative to the parent, so they are set after SetParent.
    line->transform().set_localPosition({1.0f, 1.0f, 1.0f});
    line->transform().set_localScale({1.0f, 1.0f, 1.0f});
    line->SetActive(true);
    if (auto* contents = line->GetComponent<UIItemShopPackageContents>()) {
        contents->Initialize(iapType, key, amount);
    }
}

void UIItemShopContents::UpdateUI(const std::string& title, const std::string& contentsText) {
    titleText->SetText(title);
    if (contextText) {
        contextText->SetText(contentsText);
    }
}

// Puts the card in its bought state: grey button, sold-out text and no more presses. Calling it
// twice changes nothing further, and no method here reverses it.
void UIItemShopContents::ADBought() {
    if (btnImg) {
        // The grey sprite belongs to the HUD. Without a HUD the button keeps its look but is still
        // disabled below.
        if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
            btnImg->set_sprite(hud->grayBTNSpr);
        }
    }
    costText->SetText(kSoldOut);
    if (anim) {
        anim->Play("NotWorking");
    }
    if (buyBtn) {
        buyBtn->set_interactable(false);
    }
}

void UIItemShopContents::OnEnable() {
    BoughtCheck();
}

void UIItemShopContents::BoughtCheck() {
    // Only the NoAds card checks itself; the other ad-removal cards are marked through the shop's
    // SpecialPackUpdate. Running this on every enable catches ads having been removed while the
    // card was hidden.
    if (iapType == EProductName::NoAds && Orrivane::Core::User::NoAds()) {
        ADBought();
    }
}

void UIItemShopContents::PushBuyingBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    if (iapType == EProductName::NoAds && Orrivane::Core::User::NoAds()) {
        return;
    }
    const std::string name = platform::Enum<EProductName>::Name(iapType);
    platform::Log::Info("<color=#afeeee> '" + name + "' 구매 버튼 클릭 </color>");
    const int value = static_cast<int>(iapType);
    // Only values from NoAds to PremiumPack can be bought; any other ends here, before the loading
    // cover is shown.
    if (value < static_cast<int>(EProductName::NoAds) ||
        value > static_cast<int>(EProductName::PremiumPack)) {
        return;
    }
    // The cover stays until Settle removes it in the purchase callback.
    Orrivane::Util::SimpleLoading::ShowPartsOfScreen();
    const platform::Ref<UIItemShopContents> self(this);
    // The product is copied because the callback may run after the card is gone or has been given
    // another product.
    const EProductName product = iapType;
    // Settle must stay first in the condition: && stops at the first false, so testing self before
    // it would skip the grant for a vanished card. Consumable products are granted too, but their
    // card stays open for another purchase.
    TALMERIX::IAPManager::Buy(product, [self, product](EBuyResult result) {
        // The grant does not depend on the card: a card gone meanwhile still gets the product granted.
        if (Settle(product, result) && self &&
            TALMERIX::IAPManager::CategoryOf(product) ==
                Orrivane::LaunchOps::IAP_v2::EProductCategory::Nonconsumable) {
            self->ADBought();
            if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing();
                hud != nullptr && hud->uiItemShop) {
                hud->uiItemShop->SpecialPackUpdate();
            }
        }
    });
}

// Uses nothing of the card, so it works after the card is gone. The cover is removed and the data
// saved whatever the result; only Success plays the cash sound and grants.
bool UIItemShopContents::Settle(EProductName product, EBuyResult result) {
    platform::Log::Info("<color=#afeeee> item '" + platform::Enum<EProductName>::Name(product) + "' 구매 " +
                        platform::Enum<EBuyResult>::Name(result) + " </color>");
    const bool bought = result == EBuyResult::Success;
    if (bought) {
        SoundManager::Instance().PlaySFXOneShot(SFX::SE_CashRegister).Forget();
        // Granted before the save below, so that the save comes after any change the grant makes
        // to the user data.
        TALMERIX::IAPManager::Grant(product);
    }
    Orrivane::Util::SimpleLoading::HidePartsOfScreen();
    TALMERIX::DB::DataManager::SaveUser_Data(false);
    return bought;
}

void UIItemShopContents::Serialize(platform::FieldVisitor& visitor) {
    // The product is visited as well, so a card can have one before Initialize, and OnEnable
    // already reads it.
    visitor.Field("iapType", iapType);
    visitor.Field("titleText", titleText);
    visitor.Field("costText", costText);
    visitor.Field("contextText", contextText);
    visitor.Field("percentText", percentText);
    visitor.Field("icon", icon);
    visitor.Field("lightTrf", lightTrf);
    visitor.Field("ticket_6", ticket_6);
    visitor.Field("btnImg", btnImg);
    visitor.Field("anim", anim);
    visitor.Field("packageContentsTrf", packageContentsTrf);
    visitor.Field("bgImage", bgImage);
    visitor.Field("titleBgImage", titleBgImage);
    visitor.Field("buyBtn", buyBtn);
}
