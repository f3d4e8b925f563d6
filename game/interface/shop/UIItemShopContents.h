#pragma once

#include <memory>
#include <string>

#include "framework/purchases/EBuyResult.h"
#include "framework/purchases/EProductName.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

// One card of the item shop: a store product with its name, contents, price and buy button.
class UIItemShopContents : public platform::Behaviour {
public:
    using EProductName = Orrivane::LaunchOps::IAP_v2::EProductName;

    // The card's product.
    EProductName iapType = EProductName::Unknown;
    platform::Ref<platform::TextMeshProUGUI> titleText;
    platform::Ref<platform::TextMeshProUGUI> costText;
    // Optional labels.
    platform::Ref<platform::TextMeshProUGUI> contextText;
    platform::Ref<platform::TextMeshProUGUI> percentText;
    platform::Ref<platform::Image> icon;
    // Optional glow, shown behind the largest ticket tier.
    platform::Ref<platform::Transform> lightTrf;
    // The picture of the largest ticket tier.
    std::shared_ptr<const platform::Sprite> ticket_6;
    platform::Ref<platform::Image> btnImg;
    platform::Ref<platform::Animator> anim;
    // Where a package card lists its contents.
    platform::Ref<platform::Transform> packageContentsTrf;
    // Optional pictures of package cards.
    platform::Ref<platform::Image> bgImage;
    platform::Ref<platform::Image> titleBgImage;
    // Optional buy button.
    platform::Ref<platform::Button> buyBtn;

    // The cost label of a bought card.
    static constexpr const char* kSoldOut = "SOLD OUT";

    // The colour name of a package's pictures ("Pink", "Blue", "Purple"); empty for any other product.
    static std::string PackColor(EProductName product);

    // Fills the card; a package lists its contents from its row.
    void Initialize(std::shared_ptr<const platform::Sprite> iconSprite, const std::string& title,
                    const std::string& cost, EProductName product, const std::string& contentsText,
                    const std::string& percentInfo);
    // Sets the name and, when the card has one, the contents label.
    void UpdateUI(const std::string& title, const std::string& contentsText);
    // Makes the card look bought for good: grey button, "SOLD OUT", no longer buyable.
    void ADBought();
    // The buy button: buys the product under the loading overlay.
    void PushBuyingBTN();

    void OnEnable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // A NoAds card with ads already removed looks bought.
    void BoughtCheck();
    // Grants a successful purchase; in every case hides the overlay and saves the player record. True for a
    // successful one.
    static bool Settle(EProductName product, Orrivane::LaunchOps::IAP_v2::EBuyResult result);
    // Adds one pooled content line under the package's list.
    void AddPackageLine(const std::string& key, int amount);
};
