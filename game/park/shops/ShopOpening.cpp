/*
 * Maps a facility key to the start-up work of its shop, and ignores keys of other facilities.
 * Unlock does the same work as Restore, with a camera move before it for the first goods shop. The
 * saved tutorial flags decide whether a lesson runs as well, or in place of the direct start.
 */
#include "game/park/shops/ShopOpening.h"

#include "game/data/boot/DataManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/StaffRoom.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"

void ShopOpening::Restore(FacilityKeys key, Building& building) {
    switch (key) {
        case FacilityKeys::GoodsShop_01:
        case FacilityKeys::GoodsShop_02:
        case FacilityKeys::GoodsShop_03:
            // Three keys share this case, but the storage hub is started for just one of them, and
            // before that shop's own Init.
            if (key == TALMERIX::Component::GoodsStorageTrigger::FirstGoodsShop()) {
                StartStorage();
            }
            InitGoodsShop(building);
            if (key == FacilityKeys::GoodsShop_01 &&
                !TALMERIX::DB::DataManager::tutorialData.GoodsShopTutorial) {
                TALMERIX::ProductionManager::Instance().GoodsShop_Tutorial(key).Forget();
            }
            break;
        case FacilityKeys::SnackShop:
        case FacilityKeys::SnackShop02:
            StartSnackCounter(key, building);
            break;
        default:
            break;
    }
}

void ShopOpening::Unlock(FacilityKeys key, Building& building) {
    // A second or third goods shop starts at its unlock as at its restore, so its volume takes boxes.
    // The first goods shop is shown by the camera first; its lesson waits for the camera.
    if (key == FacilityKeys::GoodsShop_01) {
        TALMERIX::ProductionManager::Instance().GoodsShopCameraMovingStart();
    }
    Restore(key, building);
}

void ShopOpening::StartSnackCounter(FacilityKeys key, Building& building) {
    auto* counter = building.gameObject().GetComponent<TALMERIX::SnackShop>();
    if (counter == nullptr) {
        return;
    }
    // The second counter has no tutorial of its own.
    if (key == FacilityKeys::SnackShop && !TALMERIX::DB::DataManager::tutorialData.SnackShopTutorial) {
        // Cooking is left to the tutorial here. Starting the counter as well would give it a
        // second cooking loop, because StartSnackShop starts a new one on each call.
        TALMERIX::ProductionManager::Instance().SnackShop_Tutorial().Forget();
        return;
    }
    counter->StartSnackShop(building);
}

void ShopOpening::InitGoodsShop(Building& building) {
    if (auto* shop = building.gameObject().GetComponent<GoodsShop>()) {
        shop->Init();
    }
}

void ShopOpening::StartStorage() {
    StaffRoom* room = StaffRoom::Existing();
    if (room == nullptr || !room->goodsStorageTrigger) {
        // Without a hub the error is logged and Restore carries on, so the shop itself is still
        // initialised.
        platform::Log::Error(
            "The stage has no staff room with a goods storage; the goods shops get no boxes");
        return;
    }
    room->goodsStorageTrigger->StartGoodsShop();
}
