#include "game/park/shops/SnackShop.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/ShopOpening.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/AvatarFixture.h"
#include "tests/support/SnackShopSite.h"

namespace {

using TALMERIX::SnackShop;
using TALMERIX::SnackShopTable;
using TALMERIX::TrashType;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::DB::DataManager;

constexpr auto Ordered = testing_support::SnackShopSite::Ordered;

// A built snack shop making FoodA on two creation points, its pick-up pad 6 m to the right of the avatar
// and one or two tables (with their volume) 6 m to the left.
class SnackShopTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        site_.emplace(2.0f, platform::Vector3::one());
        building_ = site_->building;
        shop_ = site_->shop;
        pad_ = site_->pad;
        for (int i = 0; i < 2; ++i) {
            platform::GameObject* point = platform::GameObject::Create("CreatePoint" + std::to_string(i));
            point->transform().SetParent(&shop_->transform(), false);
            shop_->foodsCreatePos.emplace_back(&point->transform());
        }
        table_ = AddTable("Table0", {-6, 0, 0});
        engine().RunFrames(1);
    }

    SnackShopTable* AddTable(const std::string& name, platform::Vector3 position) {
        return &site_->AddTable(name, position, platform::Vector3::one());
    }
    int Waiting() const { return static_cast<int>(shop_->storageStack.size()); }

    std::optional<testing_support::SnackShopSite> site_;
    Building* building_ = nullptr;
    SnackShop* shop_ = nullptr;
    FoodShop* pad_ = nullptr;
    SnackShopTable* table_ = nullptr;
};

// One open order makes one food within 1.5 s, on creation point 0; a second comes only with a second order.
TEST_F(SnackShopTest, TheCounterCooksForTheOpenOrders) {
    Ordered(*table_, 0, TrashType::FoodA);
    const float start = platform::Time::time();
    shop_->StartSnackShop(*building_);
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Waiting() == 1; }));
    EXPECT_LE(platform::Time::time() - start, 1.5f + 0.05f);
    const auto& food = *shop_->storageStack.front();
    EXPECT_EQ(food.transform().parent(), shop_->foodsCreatePos[0].Get());
    EXPECT_EQ(food.trashType(), TrashType::FoodA);
    engine().RunFor(4.0);
    EXPECT_EQ(Waiting(), 1) << "no food beyond the open orders";
    Ordered(*table_, 1, TrashType::FoodB);
    engine().RunFor(2.0);
    EXPECT_EQ(Waiting(), 1) << "a FoodB order is not this counter's";
    table_->orderList[1].orderFood = TrashType::FoodA;
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Waiting() == 2; }));
}

// More open orders than creation points still fill every point, and no more.
TEST_F(SnackShopTest, MoreOrdersThanPointsStillCook) {
    SnackShopTable* second = AddTable("Table1", {-6, 0, 4});
    Ordered(*table_, 0, TrashType::FoodA);
    Ordered(*table_, 1, TrashType::FoodA);
    Ordered(*second, 0, TrashType::FoodA);
    EXPECT_EQ(TALMERIX::WorkerManager::Instance().FoodOrdersCounts(), (std::pair<int, int>{3, 0}));
    shop_->StartSnackShop(*building_);
    engine().RunFor(5.0);
    EXPECT_EQ(Waiting(), 2);
}

// The pad hands the newest food first, one each half second; an avatar carrying goods boxes gets none.
TEST_F(SnackShopTest, ThePadHandsTheNewestFoodEachHalfSecond) {
    Ordered(*table_, 0, TrashType::FoodA);
    Ordered(*table_, 1, TrashType::FoodA);
    shop_->StartSnackShop(*building_);
    ASSERT_TRUE(engine().RunUntil(60 * 4, [this] { return Waiting() == 2; }));
    const platform::Transform* newest = &shop_->storageStack.back()->transform();
    avatar().transform().set_position(pad_->transform().position());
    std::vector<float> takenAt;
    const float start = platform::Time::time();
    engine().RunUntil(60 * 2, [&] {
        if (avatar().GetObjectCount() > static_cast<int>(takenAt.size())) {
            takenAt.push_back(platform::Time::time() - start);
        }
        return takenAt.size() == 2;
    });
    ASSERT_EQ(takenAt.size(), 2U);
    EXPECT_EQ(stack().Items().front(), newest);
    EXPECT_NEAR(takenAt[1] - takenAt[0], 0.5f, 0.05f);
    EXPECT_EQ(avatar().GetTransportableObjectType(), TrashType::FoodA);
}

TEST_F(SnackShopTest, AnAvatarCarryingBoxesGetsNoFood) {
    HandOver(TrashType::GoodsBox, 1);
    shop_->storageStack.emplace_back(
        LooseItem(TrashType::FoodA).GetComponent<TALMERIX::Component::Stackable::Trashes>());
    avatar().transform().set_position(pad_->transform().position());
    engine().RunFor(2.0);
    EXPECT_EQ(avatar().GetObjectCount(), 1);
    EXPECT_EQ(Waiting(), 1);
}

// Carrying three FoodA to a table whose two seats ordered FoodA: the top goes to seat 0, the next one
// 120 ms later to seat 1, the bottom one stays carried and the meal starts.
TEST_F(SnackShopTest, FoodMeetsTheOrdersOneAfterAnother) {
    Ordered(*table_, 0, TrashType::FoodA);
    Ordered(*table_, 1, TrashType::FoodA);
    HandOver(TrashType::FoodA, 3);
    const platform::Transform* bottom = stack().Items().front();
    avatar().transform().set_position(table_->transform().position());
    std::vector<float> servedAt;
    const float start = platform::Time::time();
    engine().RunUntil(60, [&] {
        for (std::size_t seat = servedAt.size(); seat < 2 && table_->orderList[seat].isServeComplete;
             ++seat) {
            servedAt.push_back(platform::Time::time() - start);
        }
        return servedAt.size() == 2;
    });
    ASSERT_EQ(servedAt.size(), 2U) << "waited for both seats to be served";
    EXPECT_NEAR(servedAt[1] - servedAt[0], 0.12f, 0.03f);
    EXPECT_TRUE(table_->isEating);
    ASSERT_TRUE(engine().RunUntil(60, [this] { return table_->IsTableFullOfFoods(); }));
    EXPECT_EQ(avatar().GetObjectCount(), 1);
    EXPECT_EQ(stack().Items().front(), bottom);
    EXPECT_EQ(table_->_foodSeats, (std::vector<int>{0, 1}));
    // After the meal the orders are empty again; with nobody seated no wrapper is left, so it stays clean.
    ASSERT_TRUE(engine().RunUntil(60 * 4, [this] { return !table_->isEating; }));
    EXPECT_EQ(table_->orderList[0].orderFood, TrashType::None);
    EXPECT_TRUE(table_->_foods.empty());
    EXPECT_FALSE(table_->isDirty);
}

// One seated and served visitor never starts a meal: it needs both seats.
TEST_F(SnackShopTest, OneDinerAloneNeverEats) {
    Ordered(*table_, 0, TrashType::FoodA);
    HandOver(TrashType::FoodA, 1);
    avatar().transform().set_position(table_->transform().position());
    engine().RunFor(3.0);
    EXPECT_TRUE(table_->orderList[0].isServeComplete);
    EXPECT_FALSE(table_->isCheckAllComplete());
    EXPECT_FALSE(table_->isEating);
    EXPECT_TRUE(table_->IsHaveFood(0));
    EXPECT_FALSE(table_->IsHaveFood(1));
}

// A dirty table takes no visitor until its last wrapper is gone, and then only 500 ms later.
TEST_F(SnackShopTest, ADirtyTableIsFreeHalfASecondAfterItsLastWrapper) {
    platform::GameObject& wrapper = LooseItem(TrashType::FoodTrash);
    auto* item = wrapper.GetComponent<TALMERIX::Component::Stackable::Trashes>();
    table_->_foodsTrashs.emplace_back(item);
    table_->DirtyCheck(true);
    EXPECT_TRUE(table_->isDirty);
    EXPECT_EQ(shop_->FreeTable(), nullptr);
    EXPECT_TRUE(shop_->IsServeBlocked());
    table_->GetTrash(*item);
    engine().RunFor(0.45);
    EXPECT_TRUE(table_->isDirty);
    engine().RunFor(0.1);
    EXPECT_FALSE(table_->isDirty);
    EXPECT_EQ(shop_->FreeTable(), table_);
}

// A seated visitor orders one of the built counters' foods for its own seat; with no snack shop built it
// orders nothing.
TEST_F(SnackShopTest, AVisitorOrdersOnlyWhenASnackShopIsBuilt) {
    auto* visitor = platform::GameObject::Create("Visitor")->AddComponent<VisitorUnit>();
    table_->seatNumDic[visitor->GetInstanceID()] = 1;
    visitor->OrderFood(*table_);
    EXPECT_EQ(visitor->foodType, TrashType::FoodA);
    EXPECT_EQ(table_->orderList[1].orderFood, TrashType::FoodA);
    EXPECT_EQ(table_->orderList[1].visitor.Get(), visitor);
    EXPECT_EQ(table_->orderList[1].seatNum, 1);
    EXPECT_FALSE(table_->orderList[0].isSitting);
    table_->orderList[1] = {};
    DataManager::stageData().buildingDatas[FacilityKeys::SnackShop].Level = -1;
    visitor->OrderFood(*table_);
    EXPECT_EQ(visitor->foodType, TrashType::None);
    EXPECT_FALSE(table_->orderList[1].isSitting);
}

// The second counter, of FoodB, cooks from its restore on; it has no tutorial of its own.
TEST_F(SnackShopTest, TheSecondCounterCooksFromItsRestore) {
    DataManager::stageData().buildingDatas[FacilityKeys::SnackShop02].Level = 0;
    building_->_facilityKey = FacilityKeys::SnackShop02;
    shop_->foodType = TrashType::FoodB;
    DataManager::tutorialData.SnackShopTutorial = false;
    Ordered(*table_, 0, TrashType::FoodB);
    ShopOpening::Restore(FacilityKeys::SnackShop02, *building_);
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Waiting() == 1; }));
    EXPECT_EQ(shop_->storageStack.back()->trashType(), TrashType::FoodB);
}

// The first snack shop opened before its tutorial is done starts through the tutorial, which starts the
// cooking.
// The first counter's opening is left to its lesson, which starts the cooking only once a first order is
// placed (the lesson's staged customer places it).
TEST_F(SnackShopTest, TheFirstSnackShopOpensThroughItsTutorialOnceAFirstOrderIsPlaced) {
    FacilityManager::Instance().Add(FacilityKeys::SnackShop, *building_);
    DataManager::tutorialData.SnackShopTutorial = false;
    TALMERIX::ProductionManager& director = TALMERIX::ProductionManager::Instance();
    director.guide._tutorialText =
        platform::GameObject::Create("Guide")->AddComponent<platform::TextMeshProUGUI>();
    director.arrows.Arrow2DObj =
        platform::GameObject::Create("Arrow")->AddComponent<TALMERIX::Component::UI::UI2DArrow>();
    // The spawner is spawning but hands out no idle visitor: this counter has no lines for one to join.
    auto* spawner = platform::GameObject::Create("Spawner")
                        ->AddComponent<TALMERIX::Component::Visitors::VisitorSpawner>();
    spawner->isSpawn = true;
    spawner->NoActionVisitorKey = "NoIdleVisitor";
    Ordered(*table_, 0, TrashType::FoodA);
    ShopOpening::Unlock(FacilityKeys::SnackShop, *building_);
    engine().RunFor(3.0);
    EXPECT_EQ(Waiting(), 0) << "no cooking before the lesson's first order";
    EXPECT_TRUE(director.isTutorial);
    shop_->orderCount = 1;
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Waiting() == 1; }));
}

// An upgrade carries the seated diner, its served order and its food over to the new model's table.
TEST_F(SnackShopTest, AnUpgradeCarriesTheDinersOverToTheNewTables) {
    auto* diner = platform::GameObject::Create("Visitor")->AddComponent<VisitorUnit>();
    table_->_visitors.emplace_back(diner);
    table_->seatNumDic[diner->GetInstanceID()] = 0;
    Ordered(*table_, 0, TrashType::FoodA);
    table_->orderList[0].visitor = diner;
    table_->orderList[0].isServeComplete = true;
    platform::GameObject* food = &LooseItem(TrashType::FoodA);
    table_->_foods.emplace_back(&food->transform());
    table_->_foodSeats.push_back(0);
    shop_->BringVisitor(false);
    EXPECT_TRUE(shop_->isSelectUpgrade);
    table_->gameObject().SetActive(false);
    SnackShopTable* fresh = AddTable("Table1", {-6, 0, 8});
    shop_->ReturnVisitor(false);
    EXPECT_FALSE(shop_->isSelectUpgrade);
    ASSERT_EQ(fresh->_visitors.size(), 1U);
    EXPECT_EQ(fresh->_visitors[0].Get(), diner);
    EXPECT_EQ(fresh->SeatOf(*diner), 0);
    EXPECT_EQ(fresh->orderList[0].table.Get(), fresh);
    EXPECT_TRUE(fresh->orderList[0].isServeComplete);
    EXPECT_EQ(food->transform().parent(), fresh->putFoodOnTablePoints[0].Get());
    EXPECT_EQ(diner->transform().position(), fresh->putVisitorOnTablePoints[0]->position());
    EXPECT_TRUE(table_->_visitors.empty());
}

}  // namespace
