#include "game/characters/workers/MoveWorker.h"

#include <gtest/gtest.h>

#include "game/characters/workers/WorkerAttribute.h"
#include "game/characters/workers/WorkerStats.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/Physics.h"
#include "tests/game/characters/workers/WorkerFixture.h"
#include "tests/support/CoreFixture.h"

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::Worker::AnimState;
using TALMERIX::Component::Worker::WorkerAttribute;
using TALMERIX::Component::Worker::WorkerStats;

// A worker kind that only records when its search runs.
class ProbeWorker : public TALMERIX::Component::Worker::MoveWorker {
public:
    std::vector<float> searches;

    void Finding() override {
        MoveWorker::Finding();
        searches.push_back(platform::Time::time());
    }
    platform::Routine WaitForNavMeshArrival() override { co_return; }
    void GoToReturnPoint() override {}
};

class MoveWorkerTest : public testing_support::WorkerTest {
protected:
    // A probe worker with the parts of a worker template, started for a cleaner's slot at (5, 0, 5).
    ProbeWorker& Probe(const std::string& layer) {
        WorkerSet& slot = Slot(Enums::WorkType::Clean, {5, 0, 5}, {10, 0, 10}, 6.0f, false);
        slot.Init();
        platform::GameObject* object = platform::GameObject::Create("Probe");
        object->set_layer(platform::LayerMask::NameToLayer("Worker"));
        object->AddComponent<platform::CapsuleCollider>();
        object->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
        object->AddComponent<platform::NavMeshAgent>();
        object->AddComponent<WorkerAttribute>();
        auto* probe = object->AddComponent<ProbeWorker>();
        probe->searchLayer = layer;
        probe->Init(slot);
        return *probe;
    }
};

TEST(WorkerStatsTest, ACarryLimitIsThePowersWholePart) {
    struct Case {
        float power;
        int limit;
    };
    for (const Case c : {Case{1.0f, 1}, Case{2.9f, 2}, Case{3.0f, 3}, Case{0.5f, 0}}) {
        EXPECT_EQ(WorkerStats::CarryLimit(c.power), c.limit) << c.power;
    }
}

TEST(WorkerStatsTest, ALevelPastTheRowReadsItsLastEntryWithALog) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(WorkerStats::LevelValue({1, 2, 3}, 1, "power"), 2);
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
    EXPECT_EQ(WorkerStats::LevelValue({1, 2, 3}, 7, "power"), 3);
    EXPECT_EQ(WorkerStats::LevelValue({}, 0, "speed"), 0);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

// Two starts half a second apart: the first wait is cancelled, the search runs once, a second after the
// second start.
TEST_F(MoveWorkerTest, TwoSearchStartsHalfASecondApartSearchOnceASecondAfterTheSecond) {
    ProbeWorker& probe = Probe("Item");
    const float first = platform::Time::time();
    engine().RunFor(0.5);
    probe.TargetFindingStart();
    const float second = platform::Time::time();
    engine().RunFor(2.0);
    ASSERT_EQ(probe.searches.size(), 1u) << "searches at " << first;
    EXPECT_NEAR(probe.searches[0] - second, 1.0f, 0.04f);
}

// The area query lists what lies on the search layer within the area, in the physics query's order.
TEST_F(MoveWorkerTest, TheAreaQueryListsOnlyItsLayerInQueryOrder) {
    ProbeWorker& probe = Probe("Item");
    Litter(TrashType::Cup, {12, 0, 10});
    Litter(TrashType::Trash, {8, 0, 11});
    platform::GameObject& stray = LooseItem(TrashType::Cup, {10, 0, 9});
    Litter(TrashType::Cup, {25, 0, 25});
    engine().RunFrames(2);
    probe.Finding();
    const std::vector<platform::Collider*> expected = platform::Physics::OverlapSphere(
        {10, 0, 10}, 6.0f, probe.layerMask, platform::QueryTriggerInteraction::Collide);
    ASSERT_EQ(probe.nonNullColliders.size(), 2u);
    ASSERT_EQ(expected.size(), 2u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(probe.nonNullColliders[i].Get(), expected[i]);
        EXPECT_NE(&probe.nonNullColliders[i]->gameObject(), &stray);
    }
    EXPECT_EQ(probe.collCount, 2);
}

// A kind that names no layer queries nothing.
TEST_F(MoveWorkerTest, AWorkerWithoutSearchLayerQueriesNoLayer) {
    ProbeWorker& probe = Probe("");
    Litter(TrashType::Cup, {10, 0, 10});
    engine().RunFrames(2);
    probe.Finding();
    EXPECT_EQ(probe.layerMask, 0);
    EXPECT_TRUE(probe.nonNullColliders.empty());
}

// The template's own model is hidden, never pooled; the stage's model goes on 0.1 s later, and a new Init
// gives it back to the pool before the next one is taken.
TEST_F(MoveWorkerTest, DressingHidesTheBuiltInModelAndAReInitGivesThePooledOneBack) {
    ProbeWorker& probe = Probe("Item");
    WorkerAttribute& attribute = *probe.attribute;
    engine().RunFor(0.05);
    EXPECT_EQ(probe.anim.Get(), nullptr) << "not dressed yet";
    engine().RunFor(0.1);
    ASSERT_NE(probe.anim.Get(), nullptr);
    platform::GameObject& worn = probe.anim->gameObject();
    EXPECT_EQ(worn.name(), "Worker_Clean_st1");
    EXPECT_EQ(worn.transform().parent(), &probe.transform());
    ASSERT_NE(attribute.cleaningMask.Get(), nullptr);
    EXPECT_FALSE(attribute.cleaningMask->gameObject().activeSelf());
    probe.Init(*probe.workSet);
    EXPECT_FALSE(worn.activeSelf()) << "the old model went back at once";
    EXPECT_NE(worn.transform().parent(), &probe.transform());
    engine().RunFor(0.15);
    ASSERT_NE(probe.anim.Get(), nullptr);
    EXPECT_TRUE(probe.anim->gameObject().activeSelf());
}

TEST_F(MoveWorkerTest, APoseShowsOnTheModelWithTheCarryingFlag) {
    ProbeWorker& probe = Probe("Item");
    engine().RunFor(0.2);
    probe._isCarriage = true;
    probe.SetAnim(AnimState::isSleeping);
    EXPECT_EQ(probe.anim->GetFloat("AnimState"), 2.0f);
    EXPECT_EQ(probe.anim->GetFloat("CarriageState"), 1.0f);
}

}  // namespace
