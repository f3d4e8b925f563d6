#include "game/park/shops/GoodsStorageTrigger.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/characters/workers/WorkerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/shops/GoodsBox.h"
#include "game/park/shops/GoodsShop.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::GoodsStorageTrigger;
using TALMERIX::DB::DataManager;

// A hub without animator, four slots and boxes every 5 s, 6 m from the avatar; the first goods shop
// is built.
class GoodsStorageTriggerTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_01].Level = 0;
        platform::GameObject* object = platform::GameObject::Create("GoodsStorage");
        object->SetActive(false);
        object->transform().set_position({6, 0, 0});
        auto* volume = object->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_size({2, 2, 2});
        hub_ = object->AddComponent<GoodsStorageTrigger>();
        hub_->trashType = TrashType::GoodsBox;
        for (int i = 0; i < 4; ++i) {
            platform::GameObject* slot = platform::GameObject::Create("Slot" + std::to_string(i));
            slot->transform().SetParent(&object->transform(), false);
            slot->transform().set_localPosition({0, 0.3f * static_cast<float>(i), 0});
            hub_->goodsCreatePos.emplace_back(&slot->transform());
        }
        object->SetActive(true);
    }

    void WalkIn() { avatar().transform().set_position(hub_->transform().position()); }
    void WalkOut() { avatar().transform().set_position({-6, 0, 0}); }
    int Stored() const { return static_cast<int>(hub_->storageStack.size()); }

    GoodsStorageTrigger* hub_ = nullptr;
};

// The first box comes at once, then one every 5 s and a frame, until the four slots are full.
TEST_F(GoodsStorageTriggerTest, BoxesComeAtOnceThenEveryCreateSpan) {
    const float start = platform::Time::time();
    hub_->StartGoodsShop();
    std::vector<float> madeAt;
    engine().RunUntil(60 * 25, [&] {
        if (Stored() > static_cast<int>(madeAt.size())) {
            madeAt.push_back(platform::Time::time() - start);
        }
        return false;
    });
    ASSERT_EQ(madeAt.size(), 4U) << "the hub never holds more boxes than slots";
    EXPECT_LT(madeAt[0], 0.05f) << "the first box at once";
    const float frame = 1.0f / 60.0f;
    for (std::size_t i = 1; i < madeAt.size(); ++i) {
        // The span is summed from frame steps, so its end may fall one frame later still.
        EXPECT_GE(madeAt[i] - madeAt[i - 1], 5.0f + frame - 0.001f) << "box " << i;
        EXPECT_LE(madeAt[i] - madeAt[i - 1], 5.0f + 2.0f * frame + 0.001f) << "box " << i;
    }
    EXPECT_EQ(hub_->storageStack.back()->trashType(), TrashType::GoodsBox);
    EXPECT_EQ(TALMERIX::WorkerManager::Instance().GoodsStorages[TrashType::GoodsBox].Get(), hub_);
}

// A box taken from a hub that has been full for longer than the span is replaced on the next frame.
TEST_F(GoodsStorageTriggerTest, AFullHubReplacesATakenBoxOnTheNextFrame) {
    hub_->StartGoodsShop();
    ASSERT_TRUE(engine().RunUntil(60 * 25, [this] { return Stored() == 4; }));
    engine().RunFor(6.0);
    hub_->storageStack.pop_back();
    engine().RunFrames(1);
    EXPECT_EQ(Stored(), 4);
}

// The avatar with an empty stack gets one box each half second and stops at three.
TEST_F(GoodsStorageTriggerTest, TheAvatarTakesOneBoxEachHalfSecondUpToThree) {
    hub_->StartGoodsShop();
    ASSERT_TRUE(engine().RunUntil(60 * 25, [this] { return Stored() == 4; }));
    const float start = platform::Time::time();
    WalkIn();
    std::vector<float> takenAt;
    engine().RunUntil(60 * 4, [&] {
        if (avatar().GetObjectCount() > static_cast<int>(takenAt.size())) {
            takenAt.push_back(platform::Time::time() - start);
        }
        return false;
    });
    ASSERT_EQ(takenAt.size(), 3U) << "at most three boxes";
    for (std::size_t i = 1; i < takenAt.size(); ++i) {
        EXPECT_NEAR(takenAt[i] - takenAt[i - 1], 0.52f, 0.03f) << "box " << i;
    }
    EXPECT_EQ(avatar().GetTransportableObjectType(), TrashType::GoodsBox);
    EXPECT_GE(Stored(), 1);
}

TEST_F(GoodsStorageTriggerTest, AnAvatarCarryingFoodTakesNoBox) {
    hub_->StartGoodsShop();
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Stored() == 1; }));
    HandOver(TrashType::FoodA, 3);
    WalkIn();
    engine().RunFor(2.0);
    EXPECT_EQ(avatar().GetObjectCount(), 3);
    EXPECT_EQ(avatar().GetTransportableObjectType(), TrashType::FoodA);
    EXPECT_EQ(Stored(), 1);
}

// Leaving gives the boxes set down since the last reset their pick-up size back; the next reset only
// touches boxes set down after it.
TEST_F(GoodsStorageTriggerTest, LeavingResetsTheColliderOfBoxesSetDownSince) {
    hub_->StartGoodsShop();
    ASSERT_TRUE(engine().RunUntil(60 * 6, [this] { return Stored() == 2; }));
    const auto sizeOf = [this](std::size_t i) {
        return hub_->storageStack[i]->gameObject().GetComponent<platform::BoxCollider>()->size();
    };
    EXPECT_EQ(sizeOf(0), (platform::Vector3{2, 1, 2}));
    WalkIn();
    engine().RunFrames(3);
    WalkOut();
    engine().RunFrames(3);
    ASSERT_GE(Stored(), 1);
    EXPECT_EQ(sizeOf(0), (platform::Vector3{1, 1, 1}));
    EXPECT_TRUE(hub_->generateList.empty());
}

// A box of the shipped template is filled with one souvenir per goods point.
TEST_F(GoodsStorageTriggerTest, ANewBoxIsFilledWithGoods) {
    hub_->StartGoodsShop();
    ASSERT_TRUE(engine().RunUntil(60, [this] { return Stored() == 1; }));
    const auto& box = *hub_->storageStack.back();
    const auto look = static_cast<std::size_t>(TrashType::GoodsBox);
    const auto* contents = box._meshRenderer[look]->gameObject().GetComponent<GoodsBox>();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->init);
    EXPECT_EQ(contents->goodsQueue.size(), contents->createPos.size());
    EXPECT_FALSE(contents->goodsQueue.empty());
}

// With no shop built the hub names no target and no need; otherwise the least-stocked built shop, the
// earliest on a tie.
TEST_F(GoodsStorageTriggerTest, TheHubNamesTheLeastStockedBuiltShop) {
    EXPECT_EQ(GoodsStorageTrigger::GetStorageMinHub(*hub_), nullptr);
    EXPECT_EQ(GoodsStorageTrigger::GetNeedDeliveryCounts(*hub_), 0);
    const auto shop = [this](FacilityKeys key, int level, int capacity, int stored) {
        DataManager::stageData().buildingDatas[key].Level = level;
        platform::GameObject* object = platform::GameObject::Create("Shop");
        auto* building = object->AddComponent<TALMERIX::Component::GameObjects::Buildings::Building>();
        building->_facilityKey = key;
        auto* goods = object->AddComponent<GoodsShop>();
        goods->building = building;
        goods->MaxGoodsBoxCount = capacity;
        goods->storageStack.resize(static_cast<std::size_t>(stored));
        hub_->goodsShopList.emplace_back(goods);
        return goods;
    };
    shop(FacilityKeys::GoodsShop_03, -1, 6, 0);
    GoodsShop* first = shop(FacilityKeys::GoodsShop_01, 0, 6, 2);
    GoodsShop* second = shop(FacilityKeys::GoodsShop_02, 0, 4, 2);
    EXPECT_EQ(GoodsStorageTrigger::GetStorageMinHub(*hub_), first) << "a tie goes to the earliest";
    EXPECT_EQ(GoodsStorageTrigger::GetNeedDeliveryCounts(*hub_), 4 + 2);
    second->storageStack.resize(1);
    EXPECT_EQ(GoodsStorageTrigger::GetStorageMinHub(*hub_), second);
}

// Stage3's table has the second goods shop and not the first: that shop, built, sets the hub to work, as
// the first one does on Stage1.
TEST_F(GoodsStorageTriggerTest, OnAStageWithoutTheFirstGoodsShopItsOwnShopSetsTheHubToWork) {
    EXPECT_EQ(GoodsStorageTrigger::FirstGoodsShop(), FacilityKeys::GoodsShop_01);
    DataManager::user.SelectedStage = Enums::Stage::Stage3;
    ASSERT_EQ(GoodsStorageTrigger::FirstGoodsShop(), FacilityKeys::GoodsShop_02);
    DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_02].Level = 0;
    hub_->StartGoodsShop();
    engine().RunFor(1.0);
    EXPECT_EQ(Stored(), 1);
}

// Without its first goods shop built, a stage's hub makes no boxes.
TEST_F(GoodsStorageTriggerTest, AStagesHubWaitsForItsFirstGoodsShop) {
    DataManager::user.SelectedStage = Enums::Stage::Stage3;
    DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_02].Level = -1;
    hub_->StartGoodsShop();
    engine().RunFor(1.0);
    EXPECT_EQ(Stored(), 0);
}

}  // namespace
