#include "game/park/trash/TrashBox.h"

#include <gtest/gtest.h>

#include "game/characters/workers/CleanWorker.h"
#include "game/park/trash/TrashManager.h"
#include "platform/core/loop/Time.h"
#include "tests/support/AvatarFixture.h"
#include "tests/support/RespawningSidePanel.h"

namespace {

using TALMERIX::TrashBox;
using TALMERIX::TrashType;
using TALMERIX::Component::Worker::CleanWorker;

// A cup and trash box beside the avatar's start, with its trigger volume and a shadow.
class TrashBoxTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("TrashBox1");
        object->transform().set_position({6, 0, 0});
        object->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        platform::GameObject* shadow = platform::GameObject::Create("Shadow");
        shadow->transform().SetParent(&object->transform(), false);
        object->SetActive(false);
        box_ = object->AddComponent<TrashBox>();
        box_->trashtype = {TrashType::Cup};
        box_->shadow = &shadow->transform();
        object->SetActive(true);
        engine().RunFrames(1);
    }

    void WalkIn() { avatar().transform().set_position(box_->transform().position()); }
    void WalkOut() { avatar().transform().set_position({-6, 0, 0}); }
    // Puts the cups on the stack and remembers them.
    void Carry(TrashType kind, int count) {
        HandOver(kind, count);
        for (platform::Transform* item : stack().Items()) {
            carried_.emplace_back(item);
        }
    }
    // Carried items that landed in the box and went back to the pool.
    int Landed() const {
        int landed = 0;
        for (const auto& item : carried_) {
            landed += item && !item->gameObject().activeSelf() ? 1 : 0;
        }
        return landed;
    }

    std::vector<platform::Ref<platform::Transform>> carried_;

    TrashBox* box_ = nullptr;
};

// Three cups fly in one after another, each once the one before landed; the emptied stack is one chore
// for the side panel.
TEST_F(TrashBoxTest, CupsFlyInOneAfterAnother) {
    const testing_support::RespawningSidePanel side;
    Carry(TrashType::Cup, 3);
    WalkIn();
    std::vector<int> stackWhenLanded;
    int landed = 0;
    ASSERT_TRUE(engine().RunUntil(60 * 5, [&] {
        const int now = Landed();
        if (now != landed) {
            landed = now;
            stackWhenLanded.push_back(avatar().GetObjectCount());
        }
        return avatar().GetObjectCount() == 0 && Landed() == 3;
    })) << "waited for the three cups to land";
    // Each cup left the stack only once the one before had landed.
    EXPECT_EQ(stackWhenLanded, (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(box_->_cancellation) << "the run is over";
    EXPECT_EQ(side.Advances(), 1);
}

TEST_F(TrashBoxTest, LeavingAfterTheFirstCupKeepsTheOtherTwo) {
    const testing_support::RespawningSidePanel side;
    Carry(TrashType::Cup, 3);
    WalkIn();
    ASSERT_TRUE(engine().RunUntil(60, [this] { return avatar().GetObjectCount() == 2; }));
    WalkOut();
    engine().RunFor(2.0);
    EXPECT_EQ(avatar().GetObjectCount(), 2);
    EXPECT_EQ(Landed(), 1);
    EXPECT_EQ(side.Advances(), 0) << "a stack left half full is no chore done";
}

TEST_F(TrashBoxTest, AQuickReEntryGivesOneRun) {
    Carry(TrashType::Cup, 3);
    WalkIn();
    ASSERT_TRUE(engine().RunUntil(60, [this] { return avatar().GetObjectCount() == 2; }));
    WalkOut();
    engine().RunFrames(3);
    WalkIn();
    // One run: the stack shrinks by one per landing, never by two at once.
    int count = avatar().GetObjectCount();
    ASSERT_TRUE(engine().RunUntil(60 * 5, [&] {
        const int now = avatar().GetObjectCount();
        EXPECT_GE(now, count - 1) << "two runs took at once";
        EXPECT_LE(Landed() + now, 3);
        if (now < count) {
            EXPECT_EQ(Landed() + now + 1, 3) << "an item left before the one in flight landed";
        }
        count = now;
        return now == 0 && Landed() == 3;
    })) << "waited for every cup to land";
}

TEST_F(TrashBoxTest, AKindTheBoxDoesNotTakeStartsNothingButTheShadowSwells) {
    HandOver(TrashType::GoodsBox, 2);
    WalkIn();
    engine().RunFor(1.0);
    EXPECT_EQ(avatar().GetObjectCount(), 2);
    EXPECT_NEAR(box_->shadow->localScale().x, 1.1f, 1e-4f);
}

// A worker with four items: they go 75 ms apart, without waiting for the flights.
TEST_F(TrashBoxTest, AWorkersStackGoesInSeventyFiveMillisecondsApart) {
    platform::GameObject* object = platform::GameObject::Create("CleanWorker");
    object->transform().set_position({20, 0, 20});
    auto* worker = object->AddComponent<CleanWorker>();
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    holder->transform().SetParent(&object->transform(), false);
    for (int i = 0; i < 4; ++i) {
        platform::GameObject& item = LooseItem(TrashType::Trash, {20, 0, 20});
        item.GetComponent<TALMERIX::Component::Stackable::Trashes>()->ColOnOff(false);
        item.transform().SetParent(&holder->transform(), false);
        worker->trashStack.emplace_back(&item.transform());
    }
    box_->ClearAllTowel(holder->transform(), *worker);
    const float start = platform::Time::time();
    ASSERT_TRUE(engine().RunUntil(60, [worker] { return worker->trashStack.empty(); }));
    EXPECT_NEAR(platform::Time::time() - start, 3 * 0.075f, 0.034f);
}

}  // namespace
