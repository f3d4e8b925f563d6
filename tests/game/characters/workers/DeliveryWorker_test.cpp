#include "game/characters/workers/DeliveryWorker.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/park/facilities/Building.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/characters/workers/WorkerFixture.h"

namespace {

using TALMERIX::DeliveryState;
using TALMERIX::DeliveryWorker;
using TALMERIX::TrashType;
using TALMERIX::Component::GoodsStorageTrigger;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Worker::AnimState;
using TALMERIX::DB::DataManager;

struct FillCase {
    int boxes;
    int capacity;
    int fill;
};

// Fills are whole percents with halves going to the even one; a shop without capacity counts as full.
TEST(DeliveryWorkerFill, FillsRoundHalvesToEven) {
    for (const FillCase& c : {FillCase{2, 8, 25}, FillCase{1, 8, 12}, FillCase{3, 8, 38}, FillCase{0, 8, 0},
                              FillCase{8, 8, 100}, FillCase{0, 0, 100}, FillCase{0, -1, 100}}) {
        EXPECT_EQ(DeliveryWorker::FillPercent(c.boxes, c.capacity), c.fill) << c.boxes << "/" << c.capacity;
    }
}

// A goods-box hub with four slots 8 m to the right of the origin, the first goods shop 8 m to the left
// (its worker point 1 m before it), a delivery worker living 8 m behind the origin, and a trash box.
class DeliveryWorkerTest : public testing_support::WorkerTest {
protected:
    void SetUp() override {
        WorkerTest::SetUp();
        DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_01].Level = 0;
        platform::GameObject* hub = platform::GameObject::Create("GoodsStorage");
        hub->SetActive(false);
        hub->transform().set_position({8, 0, 0});
        auto* hubVolume = hub->AddComponent<platform::BoxCollider>();
        hubVolume->set_isTrigger(true);
        hubVolume->set_size({2, 2, 2});
        hub_ = hub->AddComponent<GoodsStorageTrigger>();
        hub_->trashType = TrashType::GoodsBox;
        for (int i = 0; i < 4; ++i) {
            platform::GameObject* slot = platform::GameObject::Create("Slot" + std::to_string(i));
            slot->transform().SetParent(&hub->transform(), false);
            hub_->goodsCreatePos.emplace_back(&slot->transform());
        }
        hub->SetActive(true);

        platform::GameObject* shop = platform::GameObject::Create("GoodsShop_01");
        shop->transform().set_position({-8, 0, 0});
        auto* shopVolume = shop->AddComponent<platform::BoxCollider>();
        shopVolume->set_isTrigger(true);
        shopVolume->set_size({3, 2, 3});
        shop->AddComponent<Building>()->_facilityKey = FacilityKeys::GoodsShop_01;
        shop_ = shop->AddComponent<::GoodsShop>();
        shop_->_stockType = TrashType::GoodsBox;
        platform::GameObject* stand = platform::GameObject::Create("WorkerStackPoint");
        stand->transform().SetParent(&shop->transform(), false);
        stand->transform().set_localPosition({1, 0, 0});
        shop_->workerStackTf = &stand->transform();
        engine().RunFrames(1);
        hub_->goodsShopList.emplace_back(shop_);
        Box("Bin", {0, 0, 10}, {TrashType::GoodsBox});
    }

    // The shop holds `boxes` of `capacity`.
    void Stock(int boxes, int capacity) {
        shop_->MaxGoodsBoxCount = capacity;
        for (int i = 0; i < boxes; ++i) {
            shop_->storageStack.emplace_back(
                LooseItem(TrashType::GoodsBox, {-8, 0, 0}).GetComponent<Trashes>());
        }
    }
    DeliveryWorker& Deliverer(int power = 1) {
        WorkerSet& slot = Slot(Enums::WorkType::Delivery, {0, 0, -8}, {0, 0, 0}, 3.0f, true);
        slot.trashTypes = {TrashType::GoodsBox};
        slot.workerData().PowerLevel = power - 1;
        // The shops' first frame has started the manager already: the slot is set up by hand.
        slot.Init();
        Restore();
        auto* worker = dynamic_cast<DeliveryWorker*>(slot._workerComponent.Get());
        EXPECT_NE(worker, nullptr) << "the slot makes a delivery worker";
        return *worker;
    }

    GoodsStorageTrigger* hub_ = nullptr;
    ::GoodsShop* shop_ = nullptr;
};

// A worker of power 3 at a hub whose shop lacks one box takes that one and brings it.
TEST_F(DeliveryWorkerTest, AWorkerLeavesTheHubWithWhatTheShopsLack) {
    Stock(1, 2);
    hub_->StartGoodsShop();
    DeliveryWorker& worker = Deliverer(3);
    int most = 0;
    ASSERT_TRUE(engine().RunUntil(60 * 30, [&] {
        most = std::max(most, worker.CarriedCount());
        return shop_->storageStack.size() == 2U;
    })) << "waited in vain for the shop to be stocked";
    EXPECT_EQ(most, 1) << "one box was lacking";
    engine().RunFor(1.0);
    EXPECT_EQ(worker.CarriedCount(), 0);
    EXPECT_EQ(worker.deliveryState, DeliveryState::GoToStorage);
}

// A worker of power 3 fills an emptier shop with three boxes at a time.
TEST_F(DeliveryWorkerTest, AWorkerCarriesUpToItsPower) {
    Stock(0, 8);
    hub_->StartGoodsShop();
    DeliveryWorker& worker = Deliverer(3);
    ASSERT_TRUE(engine().RunUntil(60 * 30, [&worker] {
        return worker.deliveryState == DeliveryState::DeliveryService;
    })) << "waited in vain for the worker to be loaded";
    EXPECT_EQ(worker.CarriedCount(), 3);
    ASSERT_TRUE(engine().RunUntil(60 * 30, [this] { return shop_->storageStack.size() >= 3U; }))
        << "waited in vain for the boxes to reach the shop";
}

// Every shop full: the worker sleeps at home; a box taken from the shop wakes it within about a second.
TEST_F(DeliveryWorkerTest, AllShopsFullSleepsTheWorkerUntilASlotFrees) {
    Stock(2, 2);
    hub_->StartGoodsShop();
    DeliveryWorker& worker = Deliverer();
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&worker] { return worker.sleep; }))
        << "waited in vain for the worker to sleep";
    EXPECT_LT(FlatDistance(worker.transform().position(), {0, 0, -8}), 1.5f);
    EXPECT_EQ(worker.currentAnimState, AnimState::isSleeping);
    engine().RunFor(0.3);
    shop_->storageStack.pop_back();
    const float start = platform::Time::time();
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&worker] { return !worker.sleep; }))
        << "waited in vain for a wake";
    EXPECT_LE(platform::Time::time() - start, 1.1f);
    ASSERT_TRUE(engine().RunUntil(60 * 30, [this] { return shop_->storageStack.size() == 2U; }))
        << "waited in vain for the freed slot to be filled";
}

// Sent off with nothing to deliver, the worker turns back to the hub.
TEST_F(DeliveryWorkerTest, AnEmptyStackTurnsBackToTheHub) {
    Stock(0, 2);
    DeliveryWorker& worker = Deliverer();
    worker.DeliverSevice();
    engine().RunFor(1.1);
    EXPECT_EQ(worker.deliveryState, DeliveryState::GoToStorage);
}

// A locked shop is neither counted nor served: with the only shop locked every shop counts as full.
TEST_F(DeliveryWorkerTest, ALockedShopIsIgnored) {
    Stock(0, 2);
    DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_01].Level = -1;
    hub_->StartGoodsShop();
    DeliveryWorker& worker = Deliverer();
    EXPECT_TRUE(worker.IsHusAllFull());
    EXPECT_FALSE(worker.isFindOtherHub(*hub_));
    ASSERT_TRUE(engine().RunUntil(60 * 20, [&worker] { return worker.sleep; }))
        << "waited in vain for the worker to sleep";
}

// Every shop fills up while the worker walks to a far hub: within 1.5 s it gives up, and it sleeps at home.
TEST_F(DeliveryWorkerTest, ShopsFillingUpOnTheWaySendTheWorkerHome) {
    Stock(0, 2);
    hub_->transform().set_position({25, 0, 25});
    hub_->StartGoodsShop();
    DeliveryWorker& worker = Deliverer();
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&worker] { return worker.moving; }))
        << "waited in vain for the walk to the hub";
    engine().RunFor(0.5);
    Stock(2, 2);
    const float start = platform::Time::time();
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&worker] { return !worker.moving; }))
        << "waited in vain for the worker to give the walk up";
    EXPECT_LE(platform::Time::time() - start, 1.6f);
    ASSERT_TRUE(engine().RunUntil(60 * 30, [&worker] { return worker.sleep; }))
        << "waited in vain for the worker to sleep";
    EXPECT_LT(FlatDistance(worker.transform().position(), {0, 0, -8}), 1.5f);
    EXPECT_GT(FlatDistance(worker.transform().position(), hub_->transform().position()), 10.0f);
}

struct KindCase {
    int firstBoxes;
    int secondBoxes;
    TrashType fetched;
};

// With two kinds, the worker fetches the kind whose shops are emptiest; on equal fills the first of its list.
TEST_F(DeliveryWorkerTest, TheEmptiestKindIsFetchedFirst) {
    for (const KindCase& c : {KindCase{3, 2, TrashType::Cup}, KindCase{0, 0, TrashType::GoodsBox},
                              KindCase{1, 3, TrashType::GoodsBox}}) {
        SCOPED_TRACE(std::to_string(c.firstBoxes) + " and " + std::to_string(c.secondBoxes) + " of 5");
        TearDown();
        SetUp();
        platform::GameObject* hubObject = platform::GameObject::Create("CupStorage");
        hubObject->transform().set_position({-8, 0, 12});
        auto* cupHub = hubObject->AddComponent<GoodsStorageTrigger>();
        cupHub->trashType = TrashType::Cup;
        TALMERIX::WorkerManager::Instance().GoodsStorages[TrashType::Cup] = cupHub;
        TALMERIX::WorkerManager::Instance().GoodsStorages[TrashType::GoodsBox] = hub_;
        // A second shop of the same facility's table: the test only needs its stock and capacity.
        platform::GameObject* shopObject = platform::GameObject::Create("CupShop");
        shopObject->AddComponent<Building>()->_facilityKey = FacilityKeys::GoodsShop_01;
        auto* cupShop = shopObject->AddComponent<::GoodsShop>();
        cupShop->_stockType = TrashType::Cup;
        cupHub->goodsShopList.emplace_back(cupShop);
        WorkerSet& slot = Slot(Enums::WorkType::Delivery, {0, 0, -8}, {0, 0, 0}, 3.0f, true);
        slot.trashTypes = {TrashType::GoodsBox, TrashType::Cup};
        slot.Init();
        Restore();
        Stock(c.firstBoxes, 5);
        cupShop->MaxGoodsBoxCount = 5;
        for (int i = 0; i < c.secondBoxes; ++i) {
            cupShop->storageStack.emplace_back(
                LooseItem(TrashType::Cup, {-8, 0, 12}).GetComponent<Trashes>());
        }
        auto& worker = dynamic_cast<DeliveryWorker&>(*slot._workerComponent);
        ASSERT_TRUE(engine().RunUntil(60 * 2, [&worker] { return worker.moving; }))
            << "waited in vain for the first search";
        EXPECT_EQ(worker.currentType, c.fetched);
        const platform::Vector3 hub =
            c.fetched == TrashType::Cup ? platform::Vector3{-8, 0, 12} : hub_->transform().position();
        EXPECT_LT(FlatDistance(worker.navMeshAgent()->destination(), hub), 1.0f);
    }
}

}  // namespace
