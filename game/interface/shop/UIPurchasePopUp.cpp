/*
 * Runs a purchase popup from opening to grant. Opening hides the frame and starts a routine that
 * waits for the currency under the loading overlay, then fills the labels and stores the product
 * with its grant action. The buy button hands that product to the store and runs the grant only on
 * success. Each path that shows the overlay or stops the avatar has to undo both, otherwise the
 * game stays blocked.
 */
#include "game/interface/shop/UIPurchasePopUp.h"

#include <memory>
#include <string>

#include "framework/purchases/PurchaseHelper.h"
#include "framework/ui/loading/SimpleLoading.h"
#include "framework/util/CoroutineWaiter.h"
#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/IAPManager.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"
#include "platform/ui/layout/RectTransform.h"

using Orrivane::LaunchOps::IAP_v2::EBuyResult;
using Orrivane::LaunchOps::IAP_v2::EProductCategory;
using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;
using Orrivane::Util::SimpleLoading;
using TALMERIX::Component::Players::Player;
using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

namespace {

// Language text ids of the no-ads offer.
constexpr int kNoAdsTitle = 48;
constexpr int kNoAdsDescription = 49;

// Lays out the label's parent again after a text change; a null label, a missing parent or a
// parent without a RectTransform is skipped.
void RebuildParentOf(platform::TextMeshProUGUI* label) {
    platform::Transform* parent = label != nullptr ? label->transform().parent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    if (auto* rect = parent->gameObject().GetComponent<platform::RectTransform>()) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

}  // namespace

void UIPurchasePopUp::Init(EProductName productType) {
    gameObject().SetActive(true);
    if (_frameImg) {
        // The frame stays hidden during the wait, so the texts of an earlier product are not seen;
        // Fill shows it again.
        _frameImg->gameObject().SetActive(false);
    }
    StartCoroutine(Co_Init(productType));
}

platform::Routine UIPurchasePopUp::Co_Init(EProductName productType) {
    SimpleLoading::ShowPartsOfScreen();
    // Shared with the callback below, so an answer that arrives after the wait has timed out still
    // signals a living object.
    const auto waiter = std::make_shared<Orrivane::Util::CoroutineWaiter>();
    PurchaseHelper::InitCurrencyCode([waiter] { waiter->Signal(); }, false);
    // A store that never answers must not hold the overlay over the game: after the wait the popup shows
    // what it has ("-" for an unknown price) and can be closed.
    co_await waiter->Wait(kCurrencyWaitSeconds);
    SimpleLoading::HidePartsOfScreen();
    Fill(productType);
}

void UIPurchasePopUp::Fill(EProductName productType) {
    if (_frameImg) {
        _frameImg->gameObject().SetActive(true);
    }
    _product = productType;
    std::string price = "-";
    const auto found = TALMERIX::GameInfo::IAPSetting.find(productType);
    const TALMERIX::IAPManager::EProductCategory category = TALMERIX::IAPManager::CategoryOf(productType);
    // Tested before the category, so ad removal takes this branch whatever category it is given.
    if (productType == EProductName::NoAds) {
        PurchaseHelper::TryGetPrice(category, productType, price);
        if (_titleTxt) {
            _titleTxt->SetText(LanguageManager::GetLanguageData(kNoAdsTitle));
        }
        if (_descriptionTxt) {
            _descriptionTxt->SetText(LanguageManager::GetLanguageData(kNoAdsDescription));
        }
        boughtAction = [] {
            platform::Log::Info("<color=#afeeee> Remove AD Complete!</color>");
            TALMERIX::IAPManager::RemoveAD();
        };
        // The labels' parents are laid out first and the popup's own rect at the end of the
        // method, once the price is set too.
        RebuildParentOf(_titleTxt.Get());
        RebuildParentOf(_descriptionTxt.Get());
    } else if (category == EProductCategory::Consumable && found != TALMERIX::GameInfo::IAPSetting.end()) {
        PurchaseHelper::TryGetPrice(category, productType, price);
        const int tickets = found->second.getPassTicket;
        // The ticket count is captured by value, so the grant needs neither the popup nor the
        // table row when it finally runs.
        boughtAction = [tickets] {
            platform::Log::Info("<color=#afeeee> Bought PassTicket Complete!</color>");
            auto& user = TALMERIX::DB::DataManager::user;
            user.set_PassTicket(user.PassTicket() + static_cast<float>(tickets));
        };
    } else {
        // Clears the grant of a product shown earlier, so it cannot be run for this one.
        boughtAction = nullptr;
    }
    if (_priceTxt) {
        // A price that was not found reads "$ -".
        _priceTxt->SetText("$ " + price);
    }
    if (auto* rect = gameObject().GetComponent<platform::RectTransform>()) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

void UIPurchasePopUp::PushBuyBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    platform::Log::Info("<color=#afeeee> '" + platform::Enum<EProductName>::Name(_product) +
                        "' 구매 버튼 클릭 </color>");
    // Overlay and avatar are held before the store is asked; both the early return and the result
    // callback below release them.
    SimpleLoading::ShowPartsOfScreen();
    Player::PlayerMove(false);
    const bool sold = _product == EProductName::NoAds ||
                      TALMERIX::IAPManager::CategoryOf(_product) == EProductCategory::Consumable;
    if (!sold) {
        // Nothing is sold under another product: the overlay and the avatar must not stay held.
        SimpleLoading::HidePartsOfScreen();
        Player::PlayerMove(true);
        return;
    }
    // The store answers later, when the popup may be gone or refilled. The callback therefore
    // works on its own copies of product and grant, and tests `self` before closing.
    const platform::Ref<UIPurchasePopUp> self(this);
    const EProductName product = _product;
    const std::function<void()> grant = boughtAction;
    TALMERIX::IAPManager::Buy(product, [self, product, grant](EBuyResult result) {
        platform::Log::Info("<color=#afeeee> Nonconsumable item '" +
                            platform::Enum<EProductName>::Name(product) + "' 구매 " +
                            platform::Enum<EBuyResult>::Name(result) + " </color>");
        if (result == EBuyResult::Success) {
            // Calling an empty std::function would throw, hence the test. The grant does not
            // depend on `self`, so a paid purchase is still granted when the popup no longer
            // exists.
            if (grant) {
                grant();
            }
            if (self) {
                self->Close();
            }
        }
        // Reached for every result; after anything but Success the popup stays open and the player
        // can try again or cancel.
        SimpleLoading::HidePartsOfScreen();
        Player::PlayerMove(true);
    });
}

void UIPurchasePopUp::PushCancelBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Cancel).Forget();
    Close();
}

void UIPurchasePopUp::Close() {
    // The HUD does the closing; while none exists the popup stays as it is.
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->PopUpUI_CloseToReturn(&gameObject(), PopUpTrf());
    }
}

void UIPurchasePopUp::Serialize(platform::FieldVisitor& visitor) {
    // `boughtAction` is not a stored field; Fill has to run to set it.
    visitor.Field("_product", _product);
    visitor.Field("_popUpTrf", _popUpTrf);
    visitor.Field("_titleTxt", _titleTxt);
    visitor.Field("_descriptionTxt", _descriptionTxt);
    visitor.Field("_priceTxt", _priceTxt);
    visitor.Field("_titleImg", _titleImg);
    visitor.Field("_frameImg", _frameImg);
}
