/*
 * Runs the grant action stored for a bought product, once Init has put OnPurchasedProduct among
 * the purchase helper's listeners.
 */
#include "framework/purchases/ProductApplyer.h"

#include "framework/purchases/PurchaseHelper.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::LaunchOps::IAP_v2 {

void ProductApplyer::Init() {
    // The returned id is dropped, so the listener stays until the helper clears its list.
    PurchaseHelper::RegistOnPurchasedProduct(&OnPurchasedProduct);
}

void ProductApplyer::OnPurchasedProduct(EProductCategory /*category*/, EProductName name) {
    const auto action = _onApplyProductActions.find(name);
    if (action == _onApplyProductActions.end()) {
        return;
    }
    platform::Log::Info("[Orrivane.ProductApplyer] OnPurchasedProduct. name: " +
                        platform::Enum<EProductName>::Name(name));
    action->second();
}

}  // namespace Orrivane::LaunchOps::IAP_v2
