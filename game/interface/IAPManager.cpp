#include "game/interface/IAPManager.h"

#include "framework/purchases/PurchaseHelper.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"

namespace TALMERIX {

void IAPManager::IAP_Init() {
    Orrivane::LaunchOps::IAP_v2::PurchaseHelper::InitCurrencyCode(nullptr, false);
}

void IAPManager::Ride() {
    auto* avatar = Component::Players::Player::Existing();
    if (avatar == nullptr) {
        return;
    }
    avatar->rideState = RideState::Unicorn;
    avatar->SetAnimState();
    if (avatar->objShaker) {
        avatar->objShaker->HolderSet();
    }
    avatar->PlayerSpeedSetting();
}

}  // namespace TALMERIX
