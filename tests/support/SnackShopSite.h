#pragma once

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/animation/Animator.h"

namespace testing_support {

// A built snack shop making FoodA, with its food pick-up pad 6 m to the right of the origin (pad and
// shop know each other, as the stage scenes link them), and the tables a test seats its orders at.
class SnackShopSite {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    Building* building = nullptr;
    TALMERIX::SnackShop* shop = nullptr;
    FoodShop* pad = nullptr;

    // The shop with `usingSeconds` for a seated visitor's meal and the pick-up pad's volume of `padSize`.
    SnackShopSite(float usingSeconds, platform::Vector3 padSize) {
        TALMERIX::DB::DataManager::stageData().buildingDatas[FacilityKeys::SnackShop].Level = 0;
        platform::GameObject* object = platform::GameObject::Create("SnackShop");
        building = object->AddComponent<Building>();
        building->_facilityKey = FacilityKeys::SnackShop;
        building->attractionUsingTimer = usingSeconds;
        shop = object->AddComponent<TALMERIX::SnackShop>();
        shop->foodType = TALMERIX::TrashType::FoodA;
        platform::GameObject* place = platform::GameObject::Create("FoodPickup");
        place->SetActive(false);
        place->transform().set_position({6, 0, 0});
        auto* volume = place->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_size(padSize);
        pad = place->AddComponent<FoodShop>();
        pad->snackShop = shop;
        shop->foodShop = pad;
        place->SetActive(true);
    }

    // A table of the shop at `position` with its two table and chair points and a volume of `size`.
    TALMERIX::SnackShopTable& AddTable(const std::string& name, platform::Vector3 position,
                                       platform::Vector3 size) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->SetActive(false);
        object->transform().SetParent(&shop->transform(), false);
        object->transform().set_position(position);
        auto* volume = object->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_size(size);
        object->AddComponent<platform::Animator>();
        for (const char* point : {"tablePoint0", "tablePoint1", "chairPoint0", "chairPoint1"}) {
            platform::GameObject::Create(point)->transform().SetParent(&object->transform(), false);
        }
        auto* table = object->AddComponent<TALMERIX::SnackShopTable>();
        object->SetActive(true);
        return *table;
    }

    // Seat `seat` of `table` has ordered `kind`.
    static void Ordered(TALMERIX::SnackShopTable& table, int seat, TALMERIX::TrashType kind) {
        TALMERIX::Order& order = table.orderList[static_cast<std::size_t>(seat)];
        order.isSitting = true;
        order.orderFood = kind;
        order.seatNum = seat;
        order.table = &table;
    }
};

}  // namespace testing_support
