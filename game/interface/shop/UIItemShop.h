#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"

class UIItemShopContents;

// The item shop: one card per store product, the ad-removal offers and packages in one section and the
// pass-ticket tiers in the other. The HUD takes it from the pool once and keeps it.
class UIItemShop : public platform::Behaviour {
public:
    platform::Ref<platform::TextMeshProUGUI> shopTitleText;
    platform::Ref<platform::TextMeshProUGUI> subTitleSpecialText;
    platform::Ref<platform::TextMeshProUGUI> subTitlePieceText;
    platform::Ref<platform::TextMeshProUGUI> subSpecialSoldOutText;
    // The containers of the two sections' cards, and the sold-out panel shown in place of the first.
    platform::Ref<platform::Transform> subSpecialContentsTrf;
    platform::Ref<platform::Transform> subPieceContentsTrf;
    platform::Ref<platform::Transform> subSpecialSoldOutTrf;
    // Every card by product value - 1; filled by Init.
    std::vector<platform::Ref<UIItemShopContents>> contents;
    // The cards of the ad-removal offers and packages.
    std::vector<platform::Ref<UIItemShopContents>> specialContents;

    // Builds a card for every product row with its store price.
    void Init();
    // With ads removed, the sold-out panel stands in for the ad-removal offers and packages.
    void NoAdsCheck();
    // Marks every ad-removal offer and package bought and shows the sold-out panel.
    void SpecialPackUpdate();
    // The close button: the sound effects come back and the shop goes back to the pool's keeping.
    void Cancel();

    // Shown again after the first build: names and contents in the present language.
    void OnEnable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Sets the two section titles.
    void SetSubTitles();
    // Shows either the ad-removal cards or the sold-out panel.
    void ShowSoldOut(bool soldOut);
};
