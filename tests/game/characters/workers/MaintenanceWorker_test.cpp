#include "game/characters/workers/MaintenanceWorker.h"

#include <gtest/gtest.h>

#include "game/park/maintenance/MaintenanceTrigger.h"
#include "tests/game/characters/workers/WorkerFixture.h"

namespace {

using TALMERIX::Component::Worker::AnimState;
using TALMERIX::Component::Worker::MaintenanceWorker;
using TALMERIX::Maintenance::MaintenanceTrigger;

// A repair worker living at (0, 0, 5) whose work area is the 15 m round (0, 0, 10).
class MaintenanceWorkerTest : public testing_support::WorkerTest {
protected:
    MaintenanceWorker& Mechanic() {
        WorkerSet& slot = Slot(Enums::WorkType::Repair, {0, 0, 5}, {0, 0, 10}, 15.0f, true);
        Restore();
        return *static_cast<MaintenanceWorker*>(slot._workerComponent.Get());
    }
    // A broken ride's repair pad at `position`.
    MaintenanceTrigger& Pad(const std::string& name, platform::Vector3 position) {
        platform::GameObject* pad = platform::GameObject::Create(name);
        pad->transform().set_position(position);
        pad->set_layer(platform::LayerMask::NameToLayer("MaintenanceTrigger"));
        auto* volume = pad->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_size({1.5f, 2.0f, 1.5f});
        return *pad->AddComponent<MaintenanceTrigger>();
    }
    bool StandsOn(const MaintenanceWorker& mechanic, const MaintenanceTrigger& pad) {
        return FlatDistance(mechanic.transform().position(), pad.transform().position()) < 0.5f &&
               mechanic.currentAnimState == AnimState::isMaintenance;
    }
};

// Two broken rides: the nearer first; its pad going away mid-repair (no exit comes for a hidden volume)
// sends the worker on to the other.
TEST_F(MaintenanceWorkerTest, TheNearerPadFirstAndAPadThatGoesSendsTheWorkerOn) {
    MaintenanceTrigger& far = Pad("RepairPadFar", {-8, 0, 16});
    MaintenanceTrigger& near = Pad("RepairPadNear", {6, 0, 9});
    MaintenanceWorker& mechanic = Mechanic();
    ASSERT_TRUE(engine().RunUntil(60 * 15, [&] { return StandsOn(mechanic, near); }))
        << "waited for the worker on the nearer pad";
    ASSERT_TRUE(engine().RunUntil(60 * 2, [&near] { return near.Progress() > 0.0f; }))
        << "waited for the gauge to fill";
    EXPECT_FALSE(mechanic.navMeshAgent()->enabled()) << "it stands still while repairing";
    near.gameObject().SetActive(false);
    ASSERT_TRUE(engine().RunUntil(60 * 25, [&] { return StandsOn(mechanic, far); }))
        << "waited for the worker on the other pad";
}

// The avatar stepping onto the pad the worker repairs fills the gauge with it: its rate adds to the
// worker's (a power-1 worker alone fills a 1 s pad in 4 s).
TEST_F(MaintenanceWorkerTest, TheAvatarAndTheWorkerFillOnePadTogether) {
    MaintenanceTrigger& pad = Pad("RepairPad", {6, 0, 9});
    MaintenanceWorker& mechanic = Mechanic();
    ASSERT_TRUE(engine().RunUntil(60 * 15, [&] { return StandsOn(mechanic, pad); }))
        << "waited for the worker";
    engine().RunFor(0.1);
    float before = pad.Progress();
    engine().RunFor(0.4);
    const float alone = pad.Progress() - before;
    EXPECT_NEAR(alone, 0.4f / 4.0f, 0.02f);
    avatar().transform().set_position(pad.transform().position());
    engine().RunFor(0.1);
    before = pad.Progress();
    engine().RunFor(0.4);
    EXPECT_NEAR(pad.Progress() - before, 0.4f / 4.0f + 0.4f, 0.04f);
}

// Nothing broken: the worker walks home and sleeps there, searching every second.
TEST_F(MaintenanceWorkerTest, WithNothingBrokenTheWorkerSleepsAtHome) {
    MaintenanceWorker& mechanic = Mechanic();
    mechanic.transform().set_position({5, 0, 10});
    mechanic.navMeshAgent()->Warp({5, 0, 10});
    ASSERT_TRUE(engine().RunUntil(60 * 15, [&mechanic] {
        return mechanic.currentAnimState == AnimState::isSleeping;
    })) << "waited for the sleep";
    EXPECT_LT(FlatDistance(mechanic.transform().position(), mechanic.originPos), 0.5f);
    MaintenanceTrigger& pad = Pad("RepairPad", {3, 0, 8});
    ASSERT_TRUE(engine().RunUntil(60 * 10, [&] { return StandsOn(mechanic, pad); })) << "waited for the wake";
}

}  // namespace
