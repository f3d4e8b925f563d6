#pragma once

#include <optional>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

// The discount badge of a shop card: the undiscounted price and the percentage saved.
class UIItemShopDiscount : public platform::Behaviour {
public:
    platform::Ref<platform::TextMeshProUGUI> originPriceText;
    platform::Ref<platform::TextMeshProUGUI> discountPercentText;
    platform::Ref<platform::Image> discountImage;

    // The whole percentage saved from `originPrice` to `price` (both price texts, "$" allowed), truncated;
    // none when either does not read as a number or the undiscounted price is not above 0.
    static std::optional<int> DiscountPercent(const std::string& originPrice, const std::string& price);

    // Hides the badge, or shows it with "<percent>%" and "$<originPrice>".
    void Initialize(bool isON, int discountPercent, const std::string& originPrice);
    // Shows or hides the two labels and the badge picture together.
    void UIOn(bool isOn);

    void Serialize(platform::FieldVisitor& visitor) override;
};
