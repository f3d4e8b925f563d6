#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace TALMERIX::UI {

// Fits a skin card to the carousel's height: a third as wide as high, its picture, select button, buy
// buttons and lock sized from the card, one frame after the card is shown.
class UIShopContentsAutoSizer : public platform::Behaviour {
public:
    // The carousel's scroll view, whose height the card takes; given by the shop.
    platform::Ref<platform::RectTransform> parentRect;
    platform::Ref<platform::RectTransform> contentsImage;
    platform::Ref<platform::RectTransform> selectBTN;
    platform::Ref<platform::RectTransform> moneyBTN;
    platform::Ref<platform::RectTransform> passTicketBTN;
    platform::Ref<platform::RectTransform> videoBTN;
    platform::Ref<platform::RectTransform> lockImg;
    // The buy buttons, their icons and their price labels, one entry per button in each.
    std::vector<platform::Ref<platform::RectTransform>> buyRecttransforms;
    std::vector<platform::Ref<platform::RectTransform>> buyInsideImg;
    std::vector<platform::Ref<platform::TextMeshProUGUI>> buyInsideTextRect;

    // Width over height of the card's picture and of its lock.
    static constexpr float kPictureRatio = 0.8299595f;
    static constexpr float kLockRatio = 0.8125f;

    void OnEnable() override;
    // Sizes the card and its parts from the height of `parentRect`; nothing without it.
    void SellReSizing();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Sizes one buy button from the card's width and height, then its icon and label from the button.
    void SizeBuyButton(std::size_t k, float w, float h);
};

}  // namespace TALMERIX::UI
