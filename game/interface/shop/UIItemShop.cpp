/*
 * Builds the shop's cards from the product table, sorts them into two sections and keeps the first
 * section in step with the ad-removal state. Init walks the product values, takes a card from the
 * pool for each row and records it by position; OnEnable later uses that position to find the row
 * again and refresh its texts. Init and OnEnable both end in NoAdsCheck, which chooses between the
 * offers and the sold-out panel. A completed purchase comes in through SpecialPackUpdate, which
 * switches to that panel without asking the user data.
 */
#include "game/interface/shop/UIItemShop.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/app/User.h"
#include "framework/purchases/PurchaseHelper.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/IAPManager.h"
#include "game/interface/shop/UIItemShopContents.h"
#include "game/interface/shop/UIItemShopDiscount.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

using Orrivane::LaunchOps::IAP_v2::EProductCategory;
using Orrivane::LaunchOps::IAP_v2::EProductName;
using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;
using TALMERIX::DB::IAPType;

namespace {

// Language text ids.
constexpr int kOffersSubTitle = 13;
constexpr int kPieceSubTitle = 14;
constexpr int kSoldOutText = 67;

// The name a card shows: a pass-ticket tier shows only the digits of its name.
std::string CardName(const TALMERIX::DB::IAPData& row) {
    // The names are indexed by the language's numeric value, so a row needs an entry for every
    // selectable language.
    std::string name = row.itemName[static_cast<std::size_t>(LanguageManager::Lang)];
    if (row.type == IAPType::Piece) {
        // A tier named "Ticket x30" becomes "30". The parameter is unsigned char because isdigit
        // is undefined for negative values, which the bytes of non-ASCII names can have where char
        // is signed.
        std::erase_if(name, [](unsigned char c) { return !std::isdigit(c); });
    }
    return name;
}

const std::string& Localized(const LocalizedText& text) {
    return text[static_cast<std::size_t>(LanguageManager::Lang)];
}

// The template of a product's card.
const char* CardTemplate(const TALMERIX::DB::IAPData& row) {
    if (row.type == IAPType::Piece) {
        return "UIItemShopContent";
    }
    // The packages are recognised by a range of enum values, so a product added between NoAdsPack
    // and PremiumPack also gets the package template.
    const int value = static_cast<int>(row.productKey);
    return value >= static_cast<int>(EProductName::NoAdsPack) &&
                   value <= static_cast<int>(EProductName::PremiumPack)
               ? "UIItemShopPackageSetContent"
               : "UIItemShopSetContent";
}

void SetLabel(platform::TextMeshProUGUI* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

void UIItemShop::Init() {
    SetSubTitles();
    ShowSoldOut(false);
    contents.clear();
    specialContents.clear();
    const int count = static_cast<int>(TALMERIX::GameInfo::IAPSetting.size());
    // Tries the values 1 to the number of rows, so the table's keys must run from 1 without gaps.
    // With three rows keyed 1, 2 and 4, value 3 would be logged as missing and 4 never reached.
    for (int value = 1; value <= count; ++value) {
        const auto product = static_cast<EProductName>(value);
        const auto found = TALMERIX::GameInfo::IAPSetting.find(product);
        auto* pool = ObjectPool::Existing();
        if (found == TALMERIX::GameInfo::IAPSetting.end() || pool == nullptr) {
            platform::Log::Error(":::: the item shop has no row for product " + std::to_string(value));
            // An empty entry keeps the rule that a card's index is its product value minus 1. If
            // product 3 has no row, contents[2] is empty and product 4 still lands in contents[3].
            contents.emplace_back();
            continue;
        }
        const TALMERIX::DB::IAPData& row = found->second;
        const auto iconSprite = TALMERIX::ResourcesPoolingManager::Instance().GetSprite(row.icon);
        std::string price;
        PurchaseHelper::TryGetPrice(TALMERIX::IAPManager::CategoryOf(product), product, price);
        platform::GameObject* card = pool->GetObjectFromPool(CardTemplate(row));
        UIItemShopContents* contentsOfCard =
            card != nullptr ? card->GetComponent<UIItemShopContents>() : nullptr;
        if (contentsOfCard == nullptr) {
            platform::Log::Error(std::string(":::: no card template ") + CardTemplate(row));
            contents.emplace_back();
            continue;
        }
        const bool piece = row.type == IAPType::Piece;
        // The card is put in its section and switched on or off before Initialize, which ends by
        // rebuilding the card's layout.
        card->transform().SetParent(piece ? subPieceContentsTrf.Get() : subSpecialContentsTrf.Get());
        if (!piece) {
            // The hidden NoAds card is listed here too, so SpecialPackUpdate marks it along with
            // the visible ones.
            specialContents.emplace_back(contentsOfCard);
        }
        // The no-ads popup sells NoAds; the shop offers NoAds2 with its discount instead.
        card->SetActive(piece || product != EProductName::NoAds);
        contentsOfCard->Initialize(iconSprite, CardName(row), "$ " + price, product,
                                   Localized(row.itemContext), Localized(row.percentInfoContext));
        // Each card that has a discount part gets it set, also when there is nothing to show, so
        // that a card from the pool does not keep an earlier state.
        if (auto* discount = card->GetComponentInChildren<UIItemShopDiscount>(true)) {
            std::string origin;
            std::optional<int> percent;
            // Only NoAds2 is compared, with the price of NoAds as the original. If no percentage
            // results, the part receives false, 0 and an empty original price.
            if (product == EProductName::NoAds2 && !piece) {
                PurchaseHelper::TryGetPrice(EProductCategory::Nonconsumable, EProductName::NoAds, origin);
                percent = UIItemShopDiscount::DiscountPercent(origin, price);
            }
            discount->Initialize(percent.has_value(), percent.value_or(0), percent ? origin : "");
        }
        contents.emplace_back(contentsOfCard);
    }
    NoAdsCheck();
}

void UIItemShop::OnEnable() {
    // Nothing is built until Init has run, and Init sets the titles and the sold-out state itself.
    if (contents.empty()) {
        return;
    }
    SetSubTitles();
    for (std::size_t index = 0; index < contents.size(); ++index) {
        // Turns the index back into the product value: contents[0] belongs to product 1. Only name
        // and description are refreshed; the price stays as Init set it.
        const auto found = TALMERIX::GameInfo::IAPSetting.find(static_cast<EProductName>(index + 1));
        if (contents[index] && found != TALMERIX::GameInfo::IAPSetting.end()) {
            contents[index]->UpdateUI(CardName(found->second), Localized(found->second.itemContext));
        }
    }
    NoAdsCheck();
}

void UIItemShop::NoAdsCheck() {
    ShowSoldOut(Orrivane::Core::User::NoAds());
}

// Does not read User::NoAds: the caller has already settled the purchase. A card that no longer
// exists is skipped.
void UIItemShop::SpecialPackUpdate() {
    for (const auto& card : specialContents) {
        if (card) {
            card->ADBought();
        }
    }
    ShowSoldOut(true);
}

void UIItemShop::Cancel() {
    auto& sound = TALMERIX::Sound::SoundManager::Instance();
    // The mute is lifted before the click sound is requested; in the other order the request would
    // be made while it was still on.
    sound.UIMuteOff();
    sound.PlaySFXOneShot(TALMERIX::Sound::SFX::SE_Btn_Cancel).Forget();
    if (auto* pool = ObjectPool::Existing()) {
        pool->ReturnObjectToPool(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

void UIItemShop::SetSubTitles() {
    SetLabel(subTitleSpecialText.Get(), LanguageManager::GetLanguageData(kOffersSubTitle));
    SetLabel(subTitlePieceText.Get(), LanguageManager::GetLanguageData(kPieceSubTitle));
}

// The offers and the panel get opposite states, so one replaces the other. Hiding the container
// hides all its cards without changing them, and the panel's text is looked up each time it is
// shown, which picks up a changed language.
void UIItemShop::ShowSoldOut(bool soldOut) {
    if (subSpecialContentsTrf) {
        subSpecialContentsTrf->gameObject().SetActive(!soldOut);
    }
    if (subSpecialSoldOutTrf) {
        subSpecialSoldOutTrf->gameObject().SetActive(soldOut);
    }
    if (soldOut) {
        SetLabel(subSpecialSoldOutText.Get(), LanguageManager::GetLanguageData(kSoldOutText));
    }
}

void UIItemShop::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("shopTitleText", shopTitleText);
    visitor.Field("subTitleSpecialText", subTitleSpecialText);
    visitor.Field("subTitlePieceText", subTitlePieceText);
    visitor.Field("subSpecialSoldOutText", subSpecialSoldOutText);
    visitor.Field("subSpecialContentsTrf", subSpecialContentsTrf);
    visitor.Field("subPieceContentsTrf", subPieceContentsTrf);
    visitor.Field("subSpecialSoldOutTrf", subSpecialSoldOutTrf);
    // This list is visited although Init clears and refills it; contents is left out, as it is
    // filled only at run time.
    visitor.Field("specialContents", specialContents);
}
