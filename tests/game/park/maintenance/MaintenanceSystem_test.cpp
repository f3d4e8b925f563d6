/*
 * Breaks and repairs one ride and watches the parts that follow its state: the repair pad, the
 * header button with its count, and the animator. Rides are counted by direct calls to the system;
 * at the cycle a roll may break the ride, which shows the pad and puts the ride in the manager's
 * queue. The avatar or a repair worker on the pad then fills the gauge as frames run, and a full
 * gauge repairs the ride. The forced flag and the tour flag are static and outlive a test, so
 * whoever sets one has to put it back.
 */
#include "game/park/maintenance/MaintenanceSystem.h"

#include <gtest/gtest.h>

#include "game/characters/workers/MaintenanceWorker.h"
#include "game/data/tables/GameInfo.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/maintenance/MaintenanceCamMover.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "game/park/maintenance/MaintenanceShadow.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/maintenance/MaintenanceUI.h"
#include "platform/core/loop/Time.h"
#include "platform/render/animation/Animator.h"
#include "tests/support/FacilityFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Component::Worker::MaintenanceWorker;
using TALMERIX::Maintenance::MaintenanceCamMover;
using TALMERIX::Maintenance::MaintenanceManager;
using TALMERIX::Maintenance::MaintenanceShadow;
using TALMERIX::Maintenance::MaintenanceSystem;
using TALMERIX::Maintenance::MaintenanceTrigger;
using TALMERIX::Maintenance::MaintenanceUI;

// A ride whose breakdowns this file drives: cycle 10, its chance set per test, its waiting capacity 4
// (a repair time of 3 s), a repair pad with shadow, gauge and effect point, and the header button.
class MaintenanceTest : public testing_support::FacilityTest {
protected:
    // The table row is written before Make, because the system takes its cycle from there while
    // being set up. The header exists before the ride as well, so that the ride's set-up finds a
    // button to hide.
    void SetUp() override {
        FacilityTest::SetUp();
        MaintenanceManager::ForcedFlag = false;
        SetRow(100);
        platform::GameObject* header = platform::GameObject::Create("MaintenanceUI");
        button_ = header->AddComponent<MaintenanceUI>();
        button_->maintenaceUItxt = header->AddComponent<platform::TextMeshProUGUI>();
        Layout layout;
        layout.key = FacilityKeys::KidsRide01;
        layout.level = 0;
        // The first place costs 1.5 s and each further one 0.5 s, so 4 places give 1.5 + 3 x 0.5 =
        // 3 s.
        layout.maxWaiting = 4;
        layout.position = {10, 0, 0};
        layout.kind = [](platform::GameObject& model) {
            auto* animator = model.AddComponent<platform::Animator>();
            animator->set_controller("Facilities/Facility");
            model.AddComponent<BuildingAnimController>()->anim = animator;
        };
        layout.root = [this](platform::GameObject& root) {
            root.AddComponent<MaintenanceSystem>();
            platform::GameObject* pad = Child(root, "RepairPad");
            pad->set_layer(platform::LayerMask::NameToLayer("MaintenanceTrigger"));
            pad->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
            Child(*pad, "EffectPoint");
            auto* shadow = pad->AddComponent<MaintenanceShadow>();
            shadow->shadow = &Child(*pad, "Shadow")->transform();
            auto* trigger = pad->AddComponent<MaintenanceTrigger>();
            trigger->_gaugeImage = pad->AddComponent<platform::Image>();
        };
        ride_ = Make(layout);
        system_ = ride_.facility->_maintenanceSystem.Get();
        // A fatal failure here keeps the test body from running, so the tests use system_ without
        // checking it for null.
        ASSERT_NE(system_, nullptr);
    }

    // Clears the flag even when a test stopped early on a failed assertion; otherwise the next
    // test could start with a forced breakdown.
    void TearDown() override {
        MaintenanceManager::ForcedFlag = false;
        FacilityTest::TearDown();
    }

    // Fills all three entries alike, so the result does not depend on which one is read. Tests
    // also call this after the ride is built, and the new chance still counts: it is read at the
    // roll, unlike the cycle.
    static void SetRow(int chance) {
        auto& row =
            GameInfo::StageSettingInfo.at(Enums::Stage::Stage1).FacilityInfo[FacilityKeys::KidsRide01];
        row.maintenaceCycle = {10, 10, 10};
        row.failureProbability = {chance, chance, chance};
    }

    // Counts rides without visitors or frames. The system decides inside each call whether the
    // count has reached the cycle, so a roll has its result by the time this returns.
    void Ride(int times) {
        for (int i = 0; i < times; ++i) {
            system_->MaintenaceSystemCount();
        }
    }

    MaintenanceTrigger& pad() { return *system_->_maintenaceTrigger; }
    // A repair worker named `name` standing on the pad.
    MaintenanceWorker& WorkerOnPad(const std::string& name) {
        // The name matters: the mascot test builds the same worker with the same work type, and
        // its name alone keeps it from being counted.
        platform::GameObject* object = platform::GameObject::Create(name);
        object->set_layer(platform::LayerMask::NameToLayer("Worker"));
        object->AddComponent<platform::CapsuleCollider>();
        object->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
        auto* worker = object->AddComponent<MaintenanceWorker>();
        worker->workType = Enums::WorkType::Repair;
        object->transform().set_position(pad().transform().position());
        return *worker;
    }
    // Both conditions are needed, since a hidden header may still hold the text of its last count.
    bool HeaderShows(const std::string& count) {
        return button_->gameObject().activeSelf() && button_->maintenaceUItxt->text() == count;
    }
    // The tests expect 4 while the ride is broken and 1 once it is repaired.
    float State() { return ride_.building->_buildingAnimController->anim->GetFloat("State"); }

    // Puts the avatar on the pad and steps until the ride is repaired; answers the seconds it stood.
    float StandUntilRepaired(float budget) {
        avatar().transform().set_position(pad().transform().position());
        // The clock is read after the move, so only time on the pad is measured. The budget is
        // turned into frames at 60 a second; if the ride is never repaired, the answer is about
        // the whole budget, which lies outside the tolerance of the callers. A budget of 4 s, for
        // instance, gives 240 frames and misses the expected 2 s.
        const float start = platform::Time::time();
        engine().RunUntil(static_cast<int>(budget * 60.0f), [this] { return !ride_.building->isBroken; });
        return platform::Time::time() - start;
    }

    Parts ride_;
    MaintenanceSystem* system_ = nullptr;
    MaintenanceUI* button_ = nullptr;
};

TEST_F(MaintenanceTest, TheSetUpReadsTheCycleAndHidesThePadAndHeader) {
    EXPECT_EQ(system_->_maintenaceCycle, 10);
    EXPECT_FALSE(pad().gameObject().activeSelf());
    EXPECT_FALSE(button_->gameObject().activeSelf());
}

TEST_F(MaintenanceTest, TheTenthRideRollsAndABrokenRideKeepsCountingWithoutRolling) {
    Ride(9);
    EXPECT_FALSE(ride_.building->isBroken);
    Ride(1);
    EXPECT_TRUE(ride_.building->isBroken);
    EXPECT_TRUE(pad().gameObject().activeSelf());
    EXPECT_TRUE(HeaderShows("1"));
    EXPECT_EQ(State(), 4.0f);
    // The count is not reset by the breakdown: it goes on from 10 to 15, past the cycle, until a
    // repair.
    Ride(5);
    EXPECT_EQ(system_->_rodeCount, 15);
}

TEST_F(MaintenanceTest, ADirtyRideStillRollsWhileAnUpgradingOneKeepsCounting) {
    ride_.building->isDirty = true;
    Ride(10);
    EXPECT_TRUE(ride_.building->isBroken);
    // The repair also sets the count back to zero, which is why the 12 rides that follow read as
    // exactly 12.
    system_->MaintenanceClear();
    ride_.building->isUpgrade = true;
    Ride(12);
    EXPECT_FALSE(ride_.building->isBroken);
    EXPECT_EQ(system_->_rodeCount, 12);
}

TEST_F(MaintenanceTest, APassedRollStartsTheCountAgain) {
    // With a chance of 0 luck plus draw can't fall below it, so the roll passes whatever is drawn.
    SetRow(0);
    Ride(10);
    EXPECT_FALSE(ride_.building->isBroken);
    EXPECT_EQ(system_->_rodeCount, 0);
}

TEST_F(MaintenanceTest, TheForcedFlagBreaksTheNextRollAndItsRepairClearsIt) {
    SetRow(0);
    MaintenanceManager::ForcedFlag = true;
    Ride(10);
    ASSERT_TRUE(ride_.building->isBroken);
    system_->MaintenanceClear();
    EXPECT_FALSE(MaintenanceManager::ForcedFlag);
    // The chance is still 0, so this second roll passes only if the repair has cleared the flag
    // and no longer forces it.
    Ride(10);
    EXPECT_FALSE(ride_.building->isBroken);
}

TEST_F(MaintenanceTest, TheAvatarWithHalfAgainRepairSpeedRepairsAThreeSecondPadInTwo) {
    // 50 % more speed makes 3 s of work take 3 / 1.5 = 2 s. The timer checked below still holds
    // the plain 3 s, as the upgrade goes into the filling rate and not into the repair time.
    GameInfo::PlayerUpgradeInfo[Enums::Upgrade::MaintenanceSpeed].at(0).Value = 50.0f;
    Ride(10);
    ASSERT_FLOAT_EQ(pad()._isPlayerTriggerTimer, 3.0f);
    EXPECT_NEAR(StandUntilRepaired(4.0f), 2.0f, 0.1f);
    EXPECT_FALSE(pad().gameObject().activeSelf());
    EXPECT_FALSE(button_->gameObject().activeSelf());
    EXPECT_EQ(State(), 1.0f);
    EXPECT_FALSE(pad().isManintenancing);
}

TEST_F(MaintenanceTest, LeavingAHalfFilledPadAndComingBackResumes) {
    // Without the upgrade the gauge gains 1/3 a second: 1.5 s fill half of it, and after the break
    // the other half takes 1.5 s more. Had the progress been lost, the last check would measure 3
    // s.
    GameInfo::PlayerUpgradeInfo[Enums::Upgrade::MaintenanceSpeed].at(0).Value = 0.0f;
    Ride(10);
    avatar().transform().set_position(pad().transform().position());
    engine().RunFor(1.5);
    const float half = pad().Progress();
    EXPECT_NEAR(half, 0.5f, 0.05f);
    avatar().transform().set_position({-20, 0, -20});
    engine().RunFor(1.0);
    EXPECT_FALSE(pad().isManintenancing);
    EXPECT_FLOAT_EQ(pad().Progress(), half);
    EXPECT_NEAR(StandUntilRepaired(3.0f), 1.5f, 0.1f);
}

TEST_F(MaintenanceTest, TwoBrokenRidesCountTwoThenOneThenHide) {
    auto& manager = MaintenanceManager::Instance();
    // Rail01 enters the queue by key alone, with no such ride built here. Adding it a second time
    // leaves the count at 2, so one removal is enough to take it out.
    manager._maintenanceQueue_Add(FacilityKeys::Rail01);
    Ride(10);
    EXPECT_TRUE(HeaderShows("2"));
    manager._maintenanceQueue_Add(FacilityKeys::Rail01);
    EXPECT_TRUE(HeaderShows("2"));
    system_->MaintenanceClear();
    EXPECT_TRUE(HeaderShows("1"));
    manager._maintenanceQueue_Remove(FacilityKeys::Rail01);
    EXPECT_FALSE(button_->gameObject().activeSelf());
}

// A repair worker still walking adds nothing; once it stands, a power-2 worker alone fills the 3 s pad in
// three repair times.
TEST_F(MaintenanceTest, AWalkingRepairWorkerAddsNothing) {
    Ride(10);
    MaintenanceWorker* worker = &WorkerOnPad("RepairWorker");
    worker->actualPower = 2.0f;
    worker->moving = true;
    engine().RunFor(1.0);
    // A walking worker already occupies the pad, so being busy does not mean that the gauge moves.
    EXPECT_TRUE(pad().isManintenancing);
    EXPECT_EQ(pad().Progress(), 0.0f);
    worker->moving = false;
    // Power 2 needs 3 x 3 = 9 s alone, so 4.5 s bring the gauge to one half.
    engine().RunFor(4.5);
    EXPECT_NEAR(pad().Progress(), 4.5f / 9.0f, 0.02f);
    // The worker vanishes inside the volume (back to its pool): no exit comes, the pad frees itself.
    worker->gameObject().SetActive(false);
    engine().RunFrames(3);
    EXPECT_FALSE(pad().isManintenancing);
}

TEST_F(MaintenanceTest, TheMascotIsNeverCounted) {
    Ride(10);
    WorkerOnPad("Mascot_Worker_st1");
    engine().RunFor(1.0);
    EXPECT_FALSE(pad().isManintenancing);
}

TEST_F(MaintenanceTest, UpgradingABrokenRideRepairsIt) {
    Ride(10);
    // Nobody stands on the pad here; the upgrade itself ends the breakdown and must also hide the
    // pad and take the ride out of the header's count.
    ride_.facility->_buildingSetController->Upgrade(0, nullptr);
    engine().RunFrames(2);
    EXPECT_FALSE(ride_.building->isBroken);
    EXPECT_FALSE(pad().gameObject().activeSelf());
    EXPECT_FALSE(button_->gameObject().activeSelf());
}

// Without a broken ride the button tours nothing; while a tour runs a press queues no second one.
TEST_F(MaintenanceTest, TheTourStartsOnlyWithABrokenRideAndNotTwice) {
    auto& queue = TALMERIX::CameraManager::Instance()._cameraMoveQueue;
    MaintenanceCamMover::isCamMoving = false;
    const std::size_t before = queue.size();
    button_->OnClick();
    EXPECT_FALSE(MaintenanceCamMover::isCamMoving);
    EXPECT_EQ(queue.size(), before) << "nothing is broken";
    Ride(10);
    // The flag is set by hand in place of a real tour. The ride is broken by now, so the running
    // tour is the one reason left for the press to be refused.
    MaintenanceCamMover::isCamMoving = true;
    button_->OnClick();
    EXPECT_EQ(queue.size(), before) << "a tour runs already";
    MaintenanceCamMover::isCamMoving = false;
}

// A tour cut short by a stage change never ran its completion: the next stage's manager frees the button.
TEST_F(MaintenanceTest, ANewStageSceneStartsWithTheTourButtonWorking) {
    // Being static, the flag would carry over into the next scene and block the button for good;
    // adding a manager has to reset it.
    MaintenanceCamMover::isCamMoving = true;
    platform::GameObject::Create("NextStage")->AddComponent<MaintenanceManager>();
    EXPECT_FALSE(MaintenanceCamMover::isCamMoving);
}

}  // namespace
