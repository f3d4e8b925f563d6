#pragma once

#include <functional>
#include <map>

#include "framework/purchases/EProductCategory.h"
#include "framework/purchases/EProductName.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// Grant actions by product name, run when the purchase helper reports a completed purchase. This game
// grants its products itself from the buy result, so the table stays empty and Init has no caller.
class ProductApplyer {
public:
    // Listens to the purchase helper's completed purchases.
    static void Init();
    // Runs the action of `name`, when the table has one.
    static void OnPurchasedProduct(EProductCategory category, EProductName name);

private:
    static inline std::map<EProductName, std::function<void()>> _onApplyProductActions;
};

}  // namespace Orrivane::LaunchOps::IAP_v2
