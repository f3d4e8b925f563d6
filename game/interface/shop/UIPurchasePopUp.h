#pragma once

#include <functional>

#include "framework/purchases/EBuyResult.h"
#include "framework/purchases/EProductName.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

// The popup that sells one product (the HUD's no-ads offer): it waits for the purchase currency, then shows
// the title, description and price and lets the player buy or cancel.
class UIPurchasePopUp : public platform::Behaviour {
public:
    using EProductName = Orrivane::LaunchOps::IAP_v2::EProductName;

    // How long the popup waits for the purchase currency before it shows what it has.
    static constexpr float kCurrencyWaitSeconds = 10.0f;

    // The product on offer.
    EProductName _product = EProductName::Unknown;
    // The panel the open and close animations scale.
    platform::Ref<platform::Transform> _popUpTrf;
    platform::Ref<platform::TextMeshProUGUI> _titleTxt;
    platform::Ref<platform::TextMeshProUGUI> _descriptionTxt;
    platform::Ref<platform::TextMeshProUGUI> _priceTxt;
    platform::Ref<platform::Image> _titleImg;
    platform::Ref<platform::Image> _frameImg;
    // The grant run after a successful purchase.
    std::function<void()> boughtAction;

    platform::Transform* PopUpTrf() const { return _popUpTrf.Get(); }

    // Opens the popup for `productType`: its frame shows once the purchase currency is settled.
    void Init(EProductName productType);
    // Buys the product under the loading overlay, the avatar held still meanwhile.
    void PushBuyBTN();
    // Closes the popup.
    void PushCancelBTN();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Waits for the currency under the overlay, then fills the popup.
    platform::Routine Co_Init(EProductName productType);
    // Fills title, description, price and grant for the product.
    void Fill(EProductName productType);
    // Closes through the HUD's close animation.
    void Close();
};
