/*
 * Exercises the life of a worker slot: restoring a hired worker, hiring, upgrading, the developer
 * set-up and the stop before a stage change. Slot makes the slot and its record, and Restore runs
 * the engine so that the manager can start; after that the tests call the slot directly. Results
 * are checked where they end up: in the slot's record, in the live worker, in the lists of the
 * WorkerManager singleton and in the saved Stage1 text.
 */
#include "game/characters/workers/WorkerSet.h"

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "tests/game/characters/workers/WorkerFixture.h"

namespace {

using TALMERIX::WorkerManager;
using TALMERIX::DB::DataManager;

class WorkerSetTest : public testing_support::WorkerTest {};

// The slot object itself is named Repair01, so the expected key cannot come from the object's
// name.
TEST_F(WorkerSetTest, TheWorkerKeyIsTheWorkTypeFollowedByWorker) {
    WorkerSet& slot = Slot(Enums::WorkType::Repair, {5, 0, 5}, {5, 0, 5}, 3.0f, false);
    EXPECT_EQ(slot.GetWorkerObjectKey(), "RepairWorker");
}

// A stage loaded with a hired worker brings it back at its home, with its stats, without a save, a sound
// or a camera move.
TEST_F(WorkerSetTest, AHiredRecordComesBackSilentlyAtItsHome) {
    WorkerSet& slot = Slot(Enums::WorkType::Clean, {5, 0, 5}, {5, 0, 5}, 3.0f, true);
    // This is an offset from the slot, not a world position: (5, 0, 5) plus (0, 0, -2) gives the
    // (5, 0, 3) expected below. It has to be set before Restore, which places the worker.
    slot.workerCreatePos = {0, 0, -2};
    Restore();
    ASSERT_TRUE(slot._workerComponent);
    MoveWorker& worker = *slot._workerComponent;
    EXPECT_EQ(worker.gameObject().name(), "CleanWorker");
    EXPECT_LT(FlatDistance(worker.transform().position(), {5, 0, 3}), 0.05f);
    EXPECT_FLOAT_EQ(worker.actualPower, 1.0f);
    EXPECT_EQ(worker.carriageMaxCount, 1);
    EXPECT_FLOAT_EQ(worker.navMeshAgent()->speed(), 1.5f);
    EXPECT_EQ(WorkerManager::Instance().moveWorkers.size(), 1u);
    EXPECT_FALSE(SavedJson("Stage1").has_value()) << "a restore saves nothing";
    EXPECT_TRUE(TALMERIX::Component::Players::Player::moveQueue.empty()) << "a restore stops no avatar";
}

TEST_F(WorkerSetTest, ASecondHireOnASlotKeepsOneWorker) {
    WorkerSet& slot = Slot(Enums::WorkType::Clean, {5, 0, 5}, {5, 0, 5}, 3.0f, false);
    Restore();
    slot.HireWorker(0, false);
    platform::Ref<MoveWorker> first = slot._workerComponent;
    slot.HireWorker(0, false);
    // The frames give a wrongly created second worker time to register before the list is counted.
    engine().RunFrames(2);
    EXPECT_EQ(slot._workerComponent.Get(), first.Get());
    EXPECT_EQ(WorkerManager::Instance().moveWorkers.size(), 1u);
    EXPECT_TRUE(slot.workerData().HireWorker);
    EXPECT_NE(SavedJson("Stage1").value_or("").find("\"HireWorker\":true"), std::string::npos);
}

// Every upgrade raises both levels, grants the pad's star points and saves; the worker is faster and
// stronger at once.
TEST_F(WorkerSetTest, AnUpgradeRaisesBothLevelsGrantsStarsSavesAndTakesEffectAtOnce) {
    WorkerSet& slot = Slot(Enums::WorkType::Clean, {5, 0, 5}, {5, 0, 5}, 3.0f, true);
    Restore();
    // The total is read first because the upgrade adds to whatever the player already has.
    const int stars = DataManager::user.StagePoint();
    slot.Upgrade(1, 4);
    EXPECT_EQ(slot.workerData().PowerLevel, 1);
    EXPECT_EQ(slot.workerData().SpeedLevel, 1);
    EXPECT_EQ(DataManager::user.StagePoint(), stars + 4);
    // At level 0 this worker had power 1, load 1 and speed 1.5; one level adds 1, 1 and 0.25.
    EXPECT_FLOAT_EQ(slot._workerComponent->actualPower, 2.0f);
    EXPECT_EQ(slot._workerComponent->carriageMaxCount, 2);
    EXPECT_FLOAT_EQ(slot._workerComponent->navMeshAgent()->speed(), 1.75f);
    EXPECT_NE(SavedJson("Stage1").value_or("").find("\"SpeedLevel\":1,\"PowerLevel\":1"), std::string::npos);
}

TEST_F(WorkerSetTest, AnUpgradeWithoutAWorkerStillRaisesTheLevelsAndSaves) {
    WorkerSet& slot = Slot(Enums::WorkType::Repair, {5, 0, 5}, {5, 0, 5}, 3.0f, false);
    Restore();
    // The first argument is 2, yet both levels go from 0 to 1, so it is neither the step nor the
    // target level.
    slot.Upgrade(2, 0);
    EXPECT_FALSE(slot._workerComponent);
    EXPECT_EQ(slot.workerData().PowerLevel, 1);
    EXPECT_NE(SavedJson("Stage1").value_or("").find("\"SpeedLevel\":1,\"PowerLevel\":1"), std::string::npos);
}

// The developer set-up hires a missing worker and puts both levels at the row's highest.
TEST_F(WorkerSetTest, TheDeveloperSetUpHiresAndMaxesTheWorker) {
    WorkerSet& slot = Slot(Enums::WorkType::Repair, {5, 0, 5}, {5, 0, 5}, 3.0f, false);
    Restore();
    slot.CheatWorkerSetting();
    ASSERT_TRUE(slot._workerComponent);
    EXPECT_TRUE(slot.workerData().HireWorker);
    EXPECT_EQ(slot.workerData().PowerLevel, 3);
    EXPECT_EQ(slot.workerData().SpeedLevel, 3);
    // Level 3 follows the same steps as the single upgrade above: 1 + 3 x 1 = 4 for power and 1.5
    // + 3 x 0.25 = 2.25 for speed.
    EXPECT_FLOAT_EQ(slot._workerComponent->actualPower, 4.0f);
    EXPECT_FLOAT_EQ(slot._workerComponent->navMeshAgent()->speed(), 2.25f);
    slot.CheatWorkerSetting();
    EXPECT_EQ(WorkerManager::Instance().moveWorkers.size(), 1u) << "a second set-up hires no second worker";
}

// The stop before a stage change: no search runs any more, the worker stays where it was, its model is
// back in the pool and the lists start empty.
TEST_F(WorkerSetTest, TheStopLeavesNoSearchRunningAndTheWorkerInPlace) {
    WorkerSet& slot = Slot(Enums::WorkType::Clean, {5, 0, 5}, {10, 0, 10}, 8.0f, true);
    Restore();
    MoveWorker& worker = *slot._workerComponent;
    // The cup lies about 4.5 m from the area's centre, inside the radius of 8, but about 11.4 m
    // from the slot. At 1.5 m/s the worker is still on its way when the stop comes half a second
    // later.
    Trashes& cup = Litter(TALMERIX::TrashType::Cup, {14, 0, 12});
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&worker] { return worker.moving; })) << "waited for the walk";
    engine().RunFor(0.5);
    // The model is fetched before the stop, because afterwards it belongs to the pool and the
    // worker can no longer be relied on to lead to it.
    platform::GameObject* model = &worker.anim->gameObject();
    bool stopped = false;
    // The flag is passed as a parameter and not captured: the lambda object dies at the end of
    // this statement, while the coroutine may still be suspended and would then read a dangling
    // capture. The referenced local lives on until the test ends.
    [](bool& done) -> platform::Task<void> {
        co_await WorkerManager::Instance().WorkerAllStop();
        done = true;
    }(stopped)
                          .Forget();
    ASSERT_TRUE(engine().RunUntil(10, [&stopped] { return stopped; }));
    const platform::Vector3 there = worker.transform().position();
    // Four seconds at 1.5 m/s would carry a worker that still walks about 6 m, far beyond the 0.01
    // m allowed below.
    engine().RunFor(4.0);
    EXPECT_LT(FlatDistance(worker.transform().position(), there), 0.01f);
    EXPECT_FALSE(cup.isCarriage) << "nothing was picked up after the stop";
    EXPECT_FALSE(worker.cancel.has_value());
    EXPECT_FALSE(model->activeSelf()) << "the model is back in the pool";
    EXPECT_TRUE(WorkerManager::Instance().moveWorkers.empty());
    EXPECT_TRUE(WorkerManager::Instance().workerSets.empty());
}

}  // namespace
