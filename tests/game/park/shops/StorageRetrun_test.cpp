#include "game/park/shops/StorageRetrun.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::TrashType;

// A drop-off point 6 m to the right of the avatar.
class StorageRetrunTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("StorageRetrun");
        object->transform().set_position({6, 0, 0});
        object->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        dropOff_ = object->AddComponent<StorageRetrun>();
    }
    void WalkIn() { avatar().transform().set_position(dropOff_->transform().position()); }
    void WalkOut() { avatar().transform().set_position({-6, 0, 0}); }

    StorageRetrun* dropOff_ = nullptr;
};

// Carried boxes leave one every 75 ms, and the run ends by itself once the stack is empty.
TEST_F(StorageRetrunTest, CarriedBoxesAreDroppedOneAfterAnother) {
    HandOver(TrashType::GoodsBox, 3);
    WalkIn();
    std::vector<float> leftAt;
    const float start = platform::Time::time();
    engine().RunUntil(60, [&] {
        while (3 - avatar().GetObjectCount() > static_cast<int>(leftAt.size())) {
            leftAt.push_back(platform::Time::time() - start);
        }
        return false;
    });
    ASSERT_EQ(leftAt.size(), 3U);
    EXPECT_NEAR(leftAt[2] - leftAt[1], 0.075f, 0.02f);
    EXPECT_FALSE(dropOff_->_cancellation);
}

TEST_F(StorageRetrunTest, LeavingStopsBeforeTheNextBox) {
    HandOver(TrashType::GoodsBox, 3);
    WalkIn();
    ASSERT_TRUE(engine().RunUntil(30, [this] { return avatar().GetObjectCount() == 2; }));
    WalkOut();
    engine().RunFor(1.0);
    EXPECT_EQ(avatar().GetObjectCount(), 2);
    EXPECT_TRUE(dropOff_->isStop);
}

// Only goods boxes are taken here: carried food stays in hand.
TEST_F(StorageRetrunTest, FoodIsKept) {
    HandOver(TrashType::FoodA, 2);
    WalkIn();
    engine().RunFor(1.0);
    EXPECT_EQ(avatar().GetObjectCount(), 2);
}

}  // namespace
