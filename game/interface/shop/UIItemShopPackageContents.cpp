/*
 * Dresses one line of a package card: the background follows the package's colour, the icon and
 * label follow the content key. Sprites are fetched by name from the pooling manager, and the
 * colour name comes from the shop card class, so the sprite names must match those strings.
 */
#include "game/interface/shop/UIItemShopPackageContents.h"

#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/shop/UIItemShopContents.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

std::string UIItemShopPackageContents::AmountText(int amount) {
    // Exactly 1000 still reads "1000"; 1001 to 1999 all read "1K", because the integer division
    // drops the rest.
    return amount > 1000 ? std::to_string(amount / 1000) + "K" : std::to_string(amount);
}

void UIItemShopPackageContents::Initialize(Orrivane::LaunchOps::IAP_v2::EProductName bgType,
                                           std::string_view key, int amount) {
    const std::string colour = UIItemShopContents::PackColor(bgType);
    // An empty colour means the product is no package, and the background keeps its sprite.
    if (!colour.empty() && bg) {
        bg->set_sprite(
            TALMERIX::ResourcesPoolingManager::Instance().GetSprite("Shop_PackContents_" + colour));
    }
    if (!text) {
        return;
    }
    const platform::Vector3 whole(1.0f, 1.0f, 1.0f);
    // A key outside these four matches no branch and leaves icon and label untouched.
    if (key == "Ride") {
        SetIcon("Shop_Pack_Unicorn", whole);
        text->SetText("Unicorn");
    } else if (key == "PassTicket") {
        SetIcon("Shop_Pack_Ticket", whole);
        text->SetText(AmountText(amount));
    } else if (key == "Money") {
        // Money alone is drawn at 0.8. The other branches pass the full scale explicitly, so a
        // line that showed money before returns to full size.
        SetIcon(TALMERIX::Component::UI::MoneyUI::MoneyIconName(), minSize);
        text->SetText(AmountText(amount));
    } else if (key == "NoAds") {
        SetIcon("Shop_Pack_NoAds", whole);
        text->SetText("No Ads");
    }
}

void UIItemShopPackageContents::SetIcon(const std::string& sprite, platform::Vector3 scale) {
    if (icon) {
        icon->set_sprite(TALMERIX::ResourcesPoolingManager::Instance().GetSprite(sprite));
        icon->transform().set_localScale(scale);
    }
}

void UIItemShopPackageContents::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("bg", bg);
    visitor.Field("icon", icon);
    visitor.Field("text", text);
}
