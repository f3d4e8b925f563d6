#include "game/characters/workers/WorkerStaff.h"

#include <gtest/gtest.h>

#include "game/characters/workers/WorkerAttribute.h"
#include "tests/game/characters/workers/WorkerFixture.h"

namespace {

using TALMERIX::Component::Worker::AnimState;
using TALMERIX::Component::Worker::WorkerAttribute;
using TALMERIX::Component::Worker::WorkerStaff;

// A staff member from the shipped "Worker" template, standing at (4, 0, 4).
class WorkerStaffTest : public testing_support::WorkerTest {
protected:
    WorkerStaff& Member() {
        platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool("Worker");
        object->transform().set_position({4, 0, 4});
        object->SetActive(true);
        return *object->GetComponent<WorkerStaff>();
    }
};

// A hired staff member wears the cleaners' model of the stage; the template's own model is hidden, and a
// second dressing gives the pooled model back.
TEST_F(WorkerStaffTest, StaffWearTheCleanersModelOfTheStage) {
    WorkerStaff& member = Member();
    platform::Animator* builtIn = member.attribute->anim.Get();
    ASSERT_NE(builtIn, nullptr);
    member.Init();
    ASSERT_NE(member.anim.Get(), nullptr);
    EXPECT_EQ(member.anim->gameObject().name(), "Worker_Clean_st1");
    EXPECT_FALSE(builtIn->gameObject().activeSelf());
    EXPECT_EQ(member.WorkType, Enums::WorkType::Staff);
    member.SetAnim(AnimState::isTyping);
    EXPECT_EQ(member.anim->GetFloat("AnimState"), 3.0f);
    member.Init();
    int models = 0;
    for (int i = 0; i < member.transform().childCount(); ++i) {
        const platform::GameObject& child = member.transform().GetChild(i)->gameObject();
        models += child.name() == "Worker_Clean_st1" && child.activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(models, 1) << "the first model went back before the second went on";
}

// A queued visit walks there and runs its action on arrival; a stop drops what is queued.
TEST_F(WorkerStaffTest, AQueuedVisitRunsItsActionOnArrivalAndAStopDropsIt) {
    WorkerStaff& member = Member();
    member.Init();
    int arrived = 0;
    member.AddToQueue([&arrived] { ++arrived; }, {10, 0, 4});
    ASSERT_TRUE(engine().RunUntil(60 * 10, [&arrived] { return arrived == 1; })) << "waited for the arrival";
    EXPECT_LT(FlatDistance(member.transform().position(), {10, 0, 4}), 1.0f);
    member.AddToQueue([&arrived] { ++arrived; }, {-10, 0, 4});
    engine().RunFor(0.5);
    member.StopMove();
    engine().RunFor(10.0);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(member.actionQueue.empty());
    EXPECT_FALSE(member.navMeshAgent->enabled());
}

}  // namespace
