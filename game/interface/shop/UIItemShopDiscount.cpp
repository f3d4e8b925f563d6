/*
 * Turns two price texts into a whole saved percentage and shows or hides the badge that displays
 * it. The percentage is worked out by a static function that touches no badge, and its result can
 * be none, so a caller must unwrap it before filling the badge. Filling switches the parts first
 * and writes the labels only for a shown badge.
 */
#include "game/interface/shop/UIItemShopDiscount.h"

#include <algorithm>
#include <charconv>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace {

// The price text without its "$" as a number; none when it is not one.
std::optional<double> PriceValue(std::string text) {
    std::erase(text, '$');
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: "$4.99" reads as 4.99, while "1,299" stops at the comma
    // and gives none.
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> UIItemShopDiscount::DiscountPercent(const std::string& originPrice,
                                                       const std::string& price) {
    const std::optional<double> origin = PriceValue(originPrice);
    const std::optional<double> now = PriceValue(price);
    if (!origin || !now || *origin <= 0.0) {
        return std::nullopt;
    }
    // The small nudge keeps a whole quotient whole against the binary rounding of the two prices.
    return static_cast<int>((*origin - *now) / *origin * 100.0 + 1e-9);
}

void UIItemShopDiscount::Initialize(bool isON, int discountPercent, const std::string& originPrice) {
    UIOn(isON);
    if (!isON) {
        return;
    }
    if (discountPercentText) {
        discountPercentText->SetText(std::to_string(discountPercent) + "%");
    }
    if (originPriceText) {
        // The "$" is added here, so `originPrice` comes without one.
        originPriceText->SetText("$" + originPrice);
    }
}

void UIItemShopDiscount::UIOn(bool isOn) {
    // The casts bring labels and picture to one pointer type; an unset part is null and skipped.
    for (platform::Graphic* part : {static_cast<platform::Graphic*>(originPriceText.Get()),
                                    static_cast<platform::Graphic*>(discountPercentText.Get()),
                                    static_cast<platform::Graphic*>(discountImage.Get())}) {
        if (part != nullptr) {
            part->gameObject().SetActive(isOn);
        }
    }
}

void UIItemShopDiscount::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("originPriceText", originPriceText);
    visitor.Field("discountPercentText", discountPercentText);
    visitor.Field("discountImage", discountImage);
}
