#include "game/characters/visitors/UsableObjController.h"

#include <gtest/gtest.h>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/pools/ObjectPool.h"
#include "platform/core/loop/Time.h"
#include "tests/game/characters/visitors/VisitorFixture.h"

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::Stackable::Trashes;

class UsableObjControllerTest : public testing_support::VisitorTest {
protected:
    // A visitor from the pool, dressed, standing 20 m from the exit, holding a pooled item of `kind`.
    VisitorUnit& Holding(TrashType kind) {
        spawner_ = &Spawner();
        spawner_->_curActiveCount = 1;
        platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool("Visitor");
        object->transform().set_position({10.0f, 0.0f, -20.0f});
        VisitorUnit& visitor = *object->GetComponent<VisitorUnit>();
        visitor.SetSpawner(*spawner_);
        platform::GameObject* itemObject = ObjectPool::Instance().GetObjectFromPool("Trash");
        itemObject->SetActive(true);
        item_ = itemObject->GetComponent<Trashes>();
        item_->set_trashType(kind);
        visitor.SetEquip(true, item_);
        engine().RunFor(0.5);
        return visitor;
    }
    Trashes& item() { return *item_; }
    static bool OnHead(const VisitorUnit& visitor, const Trashes& held) {
        return held.transform().parent() == visitor.attachPoint_Head.Get();
    }

    VisitorSpawner* spawner_ = nullptr;
    Trashes* item_ = nullptr;
};

// Bought goods sit on the head, their pick-up volume off.
TEST_F(UsableObjControllerTest, AHeldItemSitsOnTheHead) {
    VisitorUnit& visitor = Holding(TrashType::Cup);
    EXPECT_TRUE(visitor.isEquip);
    EXPECT_TRUE(OnHead(visitor, item()));
    EXPECT_EQ(item().transform().localPosition(), platform::Vector3(0.0f, 0.16f, -0.056f));
    EXPECT_FALSE(item()._collider->enabled());
}

// A leaving visitor drops its item 1 to 2 s later at its feet on the ground, loose for anyone to pick up;
// a goods box it takes out of the park.
TEST_F(UsableObjControllerTest, ALeavingVisitorDropsItsItemButNotAGoodsBox) {
    for (const TrashType kind : {TrashType::Cup, TrashType::GoodsBox}) {
        VisitorUnit& visitor = Holding(kind);
        const float start = platform::Time::time();
        visitor.LeaveOrder();
        const bool dropped = engine().RunUntil(60 * 3, [&visitor] { return !visitor.isEquip; });
        if (kind == TrashType::GoodsBox) {
            EXPECT_FALSE(dropped) << "a goods box stays on the head";
            EXPECT_TRUE(OnHead(visitor, item()));
            continue;
        }
        ASSERT_TRUE(dropped) << "waited for the drop";
        const float after = platform::Time::time() - start;
        EXPECT_GE(after, 1.0f);
        EXPECT_LE(after, 2.05f);
        engine().RunFrames(2);
        EXPECT_EQ(item().transform().parent(), nullptr);
        EXPECT_FLOAT_EQ(item().transform().position().y, 0.0f);
        EXPECT_FALSE(item().isCarriage);
        EXPECT_TRUE(item()._collider->enabled()) << "pickable";
    }
}

// At the exit the visitor gives its item back to the pool, unless someone has since picked it up.
TEST_F(UsableObjControllerTest, AtTheExitAnItemInACarriersStackStaysThere) {
    for (const bool picked : {false, true}) {
        VisitorUnit& visitor = Holding(TrashType::Cup);
        visitor.LeaveOrder();
        ASSERT_TRUE(engine().RunUntil(60 * 3, [&visitor] { return !visitor.isEquip; }));
        engine().RunFrames(2);
        platform::GameObject* holder = platform::GameObject::Create("Holder");
        if (picked) {
            item().isCarriage = true;
            item().transform().SetParent(&holder->transform());
        }
        ASSERT_TRUE(engine().RunUntil(60 * 20, [&visitor] { return !visitor.gameObject().activeSelf(); }))
            << "waited for the visitor to leave";
        EXPECT_EQ(item().gameObject().activeSelf(), picked)
            << (picked ? "still carried" : "back in the pool");
        EXPECT_EQ(item().transform().parent() == &holder->transform(), picked);
    }
}

}  // namespace
