#include "game/interface/IAPManager.h"

#include "framework/purchases/PurchaseHelper.h"

namespace TALMERIX {

void IAPManager::IAP_Init() {
    Orrivane::LaunchOps::IAP_v2::PurchaseHelper::InitCurrencyCode(nullptr, false);
}

}  // namespace TALMERIX
