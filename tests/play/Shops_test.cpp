#include <algorithm>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "game/park/shops/StaffRoom.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::SnackShop;
using TALMERIX::SnackShopTable;
using TALMERIX::TrashType;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Players::Player;
using testing_support::WalkTo;

// The park of the fixture save: the ticket office and the staff office built and staffed, the snack shop
// and the first goods shop built and staffed; the snack and goods tutorials are over.
constexpr const char* kStage1Save =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("Office":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("SnackShop":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("GoodsShop_01":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0}}})";

// How long the steps may take, in frames.
constexpr int kWalkFrames = 60 * 25;
constexpr int kOrderFrames = 60 * 240;

const char* const kWaits[] = {
    "Stage1 to become playable",
    "a seated visitor to order food",
    "the counter to cook for the order",
    "the avatar to walk onto the counter's pick-up pad and get the food",
    "the avatar to carry the food to the table and serve the order",
    "the snack shop's pile to hold the income of its diners",
    "the storage hub to make a box",
    "the avatar to walk into the storage hub and take boxes",
    "the avatar to carry the boxes into the goods shop and unload them",
    "the goods shop to show souvenirs",
    "a visitor to buy a souvenir and its income to reach the goods shop's pile",
};

Building& Of(FacilityKeys key) {
    return *FacilityManager::Instance().GetBuilding(key);
}
SnackShop& Counter() {
    return *Of(FacilityKeys::SnackShop).gameObject().GetComponent<SnackShop>();
}
GoodsShop& Goods() {
    return *Of(FacilityKeys::GoodsShop_01).gameObject().GetComponent<GoodsShop>();
}
int Pile(FacilityKeys key) {
    return Of(key)._moneySpawner->Money;
}

// The table and seat of an open FoodA order, if any.
SnackShopTable* TableWaitingForFood() {
    for (const auto& table : Counter().tableList) {
        for (const TALMERIX::Order& order : table->orderList) {
            if (order.isSitting && !order.isServeComplete && order.orderFood == TrashType::FoodA) {
                return table.Get();
            }
        }
    }
    return nullptr;
}

int ServeFood(platform::Engine& engine) {
    if (!engine.RunUntil(kOrderFrames, [] { return TableWaitingForFood() != nullptr; })) {
        return 2;
    }
    if (!engine.RunUntil(60 * 3, [] { return !Counter().storageStack.empty(); })) {
        return 3;
    }
    Player& avatar = Player::Instance();
    if (!WalkTo(
            engine, Counter().foodShop->transform().position(), [] {}, kWalkFrames) ||
        !engine.RunUntil(60 * 2, [&avatar] { return avatar.GetObjectCount() > 0; })) {
        return 4;
    }
    // Every food in hand goes to a seat that waits for it, the next diners' seats included.
    while (avatar.GetObjectCount() > 0) {
        const int carried = avatar.GetObjectCount();
        if (!engine.RunUntil(kOrderFrames, [] { return TableWaitingForFood() != nullptr; })) {
            return 2;
        }
        SnackShopTable* table = TableWaitingForFood();
        if (!WalkTo(
                engine, table->transform().position(), [] {}, kWalkFrames) ||
            !engine.RunUntil(60 * 2, [&avatar, carried] { return avatar.GetObjectCount() < carried; })) {
            return 5;
        }
        WalkTo(
            engine, table->transform().position() + platform::Vector3{0.0f, 0.0f, -3.0f}, [] {}, kWalkFrames);
    }
    const int pileBefore = Pile(FacilityKeys::SnackShop);
    return pileBefore > 0 ? 0 : 6;
}

int CarryBoxes(platform::Engine& engine) {
    TALMERIX::Component::GoodsStorageTrigger& hub = *StaffRoom::Instance().goodsStorageTrigger;
    if (!engine.RunUntil(60 * 6, [&hub] { return !hub.storageStack.empty(); })) {
        return 7;
    }
    Player& avatar = Player::Instance();
    // Whatever food is left in hand goes first: boxes do not mix with it.
    if (avatar.GetObjectCount() > 0 && avatar.GetTransportableObjectType() != TrashType::GoodsBox) {
        return 8;
    }
    // Around the snack counter's pick-up pad, which would hand over food on the way.
    const platform::Vector3 around{0.0f, 0.0f, avatar.transform().position().z};
    if (!WalkTo(
            engine, around, [] {}, kWalkFrames) ||
        !WalkTo(
            engine, hub.transform().position(), [] {}, kWalkFrames) ||
        !engine.RunUntil(60 * 3, [&avatar] { return avatar.GetObjectCount() >= 2; })) {
        return 8;
    }
    const auto* volume = Goods().gameObject().GetComponent<platform::BoxCollider>();
    const platform::Vector3 unload = Goods().transform().position() + volume->center();
    if (!WalkTo(
            engine, unload, [] {}, kWalkFrames) ||
        !engine.RunUntil(60 * 2, [] { return Goods().storageStack.size() >= 2; })) {
        return 9;
    }
    if (!engine.RunUntil(60 * 3, [] { return !Goods().IsGoodsShopEmpty(); })) {
        return 10;
    }
    const int before = Pile(FacilityKeys::GoodsShop_01);
    return engine.RunUntil(kOrderFrames, [before] { return Pile(FacilityKeys::GoodsShop_01) > before; }) ? 0
                                                                                                         : 11;
}

class ShopsPlay : public testing_support::GameTest {};

// A park with the snack shop and the first goods shop built: a seated visitor orders, the avatar fetches
// the food from the counter's pad and serves it; it fetches boxes from the staff room's hub and unloads them
// at the goods shop, whose display fills and sells; both money piles grow.
TEST_F(ShopsPlay, TheAvatarFeedsDinersAndStocksTheGoodsShop) {
    PlantJson("Stage1", kStage1Save);
    // A park this far has been through the tutorial and both shop lessons.
    PlantJson("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
    const int code =
        RunSteps({[](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
                  ServeFood, CarryBoxes});
    EXPECT_EQ(code, 0) << FailedWait(code, {kWaits[0], kWaits[1], kWaits[2], kWaits[3], kWaits[4], kWaits[5],
                                            kWaits[6], kWaits[7], kWaits[8], kWaits[9], kWaits[10]});
}

}  // namespace
