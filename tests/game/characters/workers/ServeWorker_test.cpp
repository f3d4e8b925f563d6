#include "game/characters/workers/ServeWorker.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/characters/workers/WorkerFixture.h"
#include "tests/support/SnackShopSite.h"

namespace {

using TALMERIX::SnackShop;
using TALMERIX::SnackShopTable;
using TALMERIX::TrashType;
using TALMERIX::WorkerManager;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Worker::AnimState;
using TALMERIX::Component::Worker::ServeWorker;
using TALMERIX::Component::Worker::ServingState;
using TALMERIX::DB::DataManager;

constexpr auto Ordered = testing_support::SnackShopSite::Ordered;

// A built FoodA snack shop with its pick-up pad 6 m to the right of the origin, a server whose home is
// 8 m behind the origin and whose work area covers the whole floor, and a trash box for food 10 m ahead.
class ServeWorkerTest : public testing_support::WorkerTest {
protected:
    void SetUp() override {
        WorkerTest::SetUp();
        site_.emplace(30.0f, platform::Vector3{1.5f, 2, 1.5f});
        building_ = site_->building;
        shop_ = site_->shop;
        pad_ = site_->pad;
        FacilityManager::Instance().Add(FacilityKeys::SnackShop, *building_);
        Box("FoodBox", {0, 0, 10}, {TrashType::FoodA, TrashType::FoodB, TrashType::FoodTrash});
    }

    SnackShopTable& Table(platform::Vector3 position) {
        return site_->AddTable("Table", position, {2, 2, 2});
    }
    // `count` seated orders of `kind`, two to a table, on tables 6 m to the left.
    void Orders(TrashType kind, int count) {
        for (int i = 0; i < count; i += 2) {
            SnackShopTable& table = Table({-6, 0, static_cast<float>(tables_++) * 3.0f});
            for (int seat = 0; seat < 2 && i + seat < count; ++seat) {
                Ordered(table, seat, kind);
            }
        }
    }
    // `count` foods waiting on the counter.
    void Cooked(int count) {
        for (int i = 0; i < count; ++i) {
            platform::GameObject& food = LooseItem(TrashType::FoodA, {6, 1, 0});
            auto* item = food.GetComponent<Trashes>();
            item->ColOnOff(false);
            shop_->storageStack.emplace_back(item);
        }
    }
    // A hired server of power `power` brought back by the manager's start.
    ServeWorker& Server(int power = 1) {
        WorkerSet& slot = Slot(Enums::WorkType::Serve, {0, 0, -8}, {0, 0, 0}, 40.0f, true);
        slot.trashTypes = {TrashType::FoodA, TrashType::FoodB, TrashType::FoodTrash};
        slot.workerData().PowerLevel = power - 1;
        Restore();
        auto* server = dynamic_cast<ServeWorker*>(slot._workerComponent.Get());
        EXPECT_NE(server, nullptr) << "the slot makes a server";
        return *server;
    }

    std::optional<testing_support::SnackShopSite> site_;
    Building* building_ = nullptr;
    SnackShop* shop_ = nullptr;
    FoodShop* pad_ = nullptr;
    int tables_ = 0;
};

struct DutyCase {
    int wrappers;
    int foodA;
    int foodB;
    ServingState duty;
};

// With empty hands the first search decides: more wrappers than orders clear, a tie fetches food, and
// nothing to do sends the server home.
TEST_F(ServeWorkerTest, TheDecisionWeighsWrappersAgainstOrders) {
    const std::vector<DutyCase> cases = {{2, 1, 1, ServingState::GettingFood},
                                         {3, 1, 1, ServingState::Cleaning},
                                         {0, 0, 0, ServingState::GoReturnPoint}};
    for (const DutyCase& c : cases) {
        SCOPED_TRACE("wrappers " + std::to_string(c.wrappers) + ", orders (" + std::to_string(c.foodA) +
                     ", " + std::to_string(c.foodB) + ")");
        TearDown();
        SetUp();
        SnackShopTable& table = Table({-6, 0, 0});
        if (c.foodA > 0) {
            Ordered(table, 0, TrashType::FoodA);
        }
        if (c.foodB > 0) {
            Ordered(table, 1, TrashType::FoodB);
        }
        for (int i = 0; i < c.wrappers; ++i) {
            Litter(TrashType::FoodTrash, {-3, 0, static_cast<float>(i)});
        }
        ServeWorker& server = Server();
        engine().RunFor(1.0);
        EXPECT_EQ(server.serveState, c.duty);
    }
}

struct CounterCase {
    int orders;
    int carried;
};

// A server of power 3 stands at the counter until it holds its carry limit or as much as is ordered, then
// sets off to the tables; the rest stays on the counter.
TEST_F(ServeWorkerTest, TheCounterFillsTheServerUpToPowerOrOrders) {
    for (const CounterCase& c : {CounterCase{5, 3}, CounterCase{2, 2}}) {
        SCOPED_TRACE("orders " + std::to_string(c.orders));
        TearDown();
        SetUp();
        Orders(TrashType::FoodA, c.orders);
        Cooked(5);
        ServeWorker& server = Server(3);
        ASSERT_TRUE(engine().RunUntil(60 * 15, [&server] {
            return server.serveState == ServingState::ServingToTable;
        })) << "waited in vain for the server to be sent to the tables";
        EXPECT_EQ(server.CarriedCount(), c.carried);
        EXPECT_EQ(static_cast<int>(shop_->storageStack.size()), 5 - c.carried);
        EXPECT_EQ(server.currentType, TrashType::FoodA);
    }
}

// The server brings the food to the table that ordered it, and the table puts it in front of the seat.
TEST_F(ServeWorkerTest, TheFoodReachesTheOrderingSeat) {
    SnackShopTable& table = Table({-6, 0, 0});
    Ordered(table, 0, TrashType::FoodA);
    Cooked(1);
    ServeWorker& server = Server();
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&table] { return table.orderList[0].isServeComplete; }))
        << "waited in vain for the order to be served";
    EXPECT_LT(FlatDistance(server.transform().position(), table.transform().position()), 2.0f);
    engine().RunFor(1.0);
    EXPECT_EQ(server.CarriedCount(), 0);
    EXPECT_EQ(table._foods.size(), 1U);
}

// The avatar serves the order while the server walks to it: the server gives up before the table and
// takes the food it no longer needs to the trash box.
TEST_F(ServeWorkerTest, AnOrderServedByTheAvatarFirstMakesTheServerGiveUp) {
    SnackShopTable& table = Table({-20, 0, 0});
    Ordered(table, 0, TrashType::FoodA);
    Cooked(1);
    ServeWorker& server = Server();
    ASSERT_TRUE(engine().RunUntil(60 * 15, [&server] {
        return server.serveState == ServingState::ServingToTable && server.moving;
    })) << "waited in vain for the server to walk to the table";
    HandOver(TrashType::FoodA, 1);
    avatar().transform().set_position(table.transform().position());
    ASSERT_TRUE(engine().RunUntil(60 * 2, [&table] { return table.orderList[0].isServeComplete; }))
        << "waited in vain for the avatar to serve the order";
    float nearest = FlatDistance(server.transform().position(), table.transform().position());
    const bool emptied = engine().RunUntil(60 * 20, [&] {
        nearest =
            std::min(nearest, FlatDistance(server.transform().position(), table.transform().position()));
        return server.CarriedCount() == 0;
    });
    EXPECT_TRUE(emptied) << "waited in vain for the server to empty its food at the box";
    EXPECT_GT(nearest, 5.0f) << "the server turned back long before the table";
    EXPECT_LT(FlatDistance(server.transform().position(), {0, 0, 10}), 3.0f);
}

// The avatar takes the wrapper the server walks to: the server gives up at once.
TEST_F(ServeWorkerTest, AWrapperTakenByTheAvatarFirstMakesTheServerGiveUp) {
    Trashes& wrapper = Litter(TrashType::FoodTrash, {-15, 0, 0});
    ServeWorker& server = Server();
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&server] {
        return server.serveState == ServingState::Cleaning && server.moving;
    })) << "waited in vain for the server to walk to the wrapper";
    avatar().transform().set_position(wrapper.transform().position());
    ASSERT_TRUE(engine().RunUntil(10, [&wrapper] { return wrapper.isCarriage; }))
        << "waited in vain for the avatar to pick the wrapper up";
    engine().RunFrames(2);
    EXPECT_FALSE(server.moving) << "the walk ended";
    EXPECT_GT(FlatDistance(server.transform().position(), {-15, 0, 0}), 5.0f);
    EXPECT_EQ(server.CarriedCount(), 0);
}

// A sleeping server wakes within about a second of the first order.
TEST_F(ServeWorkerTest, ASleepingServerWakesForTheFirstOrder) {
    ServeWorker& server = Server();
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&server] {
        return server.currentAnimState == AnimState::isSleeping;
    })) << "waited in vain for the server to sleep at home";
    Ordered(Table({-6, 0, 0}), 0, TrashType::FoodA);
    const float start = platform::Time::time();
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&server] {
        return server.serveState == ServingState::GettingFood;
    })) << "waited in vain for the server to wake";
    EXPECT_LE(platform::Time::time() - start, 1.1f);
}

// Stopping all workers after two overlapping searches leaves no poll behind: a later order wakes nobody.
TEST_F(ServeWorkerTest, StoppingAllAfterOverlappingSearchesLeavesNoPoll) {
    ServeWorker& server = Server();
    engine().RunFor(1.2);
    ASSERT_EQ(server.serveState, ServingState::GoReturnPoint);
    server.TargetFindingStart();
    engine().RunFor(0.5);
    server.TargetFindingStart();
    engine().RunFor(1.2);
    WorkerManager::Instance().WorkerAllStop().Forget();
    engine().RunFrames(2);
    Ordered(Table({-6, 0, 0}), 0, TrashType::FoodA);
    engine().RunFor(3.0);
    EXPECT_EQ(server.serveState, ServingState::GoReturnPoint);
}

// Food left over after a table goes on to the next open order of its kind, without a second trip to the
// counter.
TEST_F(ServeWorkerTest, LeftoverFoodGoesOnToTheNextOrder) {
    SnackShopTable& near = Table({-6, 0, 0});
    Ordered(near, 0, TrashType::FoodA);
    Ordered(near, 1, TrashType::FoodA);
    SnackShopTable& far = Table({-6, 0, 12});
    Ordered(far, 0, TrashType::FoodA);
    Cooked(5);
    ServeWorker& server = Server(3);
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&near] {
        return near.orderList[0].isServeComplete && near.orderList[1].isServeComplete;
    })) << "waited in vain for the near table to be served";
    ASSERT_EQ(server.CarriedCount(), 1) << "one food left over";
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&far] { return far.orderList[0].isServeComplete; }))
        << "waited in vain for the far table to be served";
    EXPECT_EQ(shop_->storageStack.size(), 2U) << "served with the leftover, no second trip";
    EXPECT_EQ(server.CarriedCount(), 0);
}

}  // namespace
