/*
 * Checks how a building's animation controller picks a state, fits clip speed to use time, and
 * hands the look of a ride between the facility's own animator and the animator on a level's
 * model. The first fixture drives a plain kids' ride. The second puts a ride double on the
 * building, so a test can set kind, status and rider count directly and then see which animator is
 * enabled and at what point of its clip. Some changes finish a frame or more after the call, so
 * those tests run the engine before they look.
 */
#include "game/park/facilities/BuildingAnimController.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/interface/ProductionManager.h"
#include "tests/support/FacilityFixture.h"

namespace {

using State = BuildingAnimState;

// A built kids' ride whose building carries the facility animator and its controller.
class BuildingAnimControllerTest : public testing_support::FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        ride_ = Make({.key = FacilityKeys::KidsRide01, .level = 0, .hired = true});
        animator_ = ride_.building->gameObject().AddComponent<platform::Animator>();
        animator_->set_controller("Facilities/Facility");
        controller_ = ride_.building->gameObject().AddComponent<BuildingAnimController>();
        // The animator is assigned before AnimControllerInit so that the controller already has it
        // when it is initialised with the building.
        controller_->anim = animator_;
        controller_->AnimControllerInit(*ride_.building);
    }

    Parts ride_;
    platform::Animator* animator_ = nullptr;
    BuildingAnimController* controller_ = nullptr;
};

// The building's flags outrank the requested state: asking for Idle on a dirty building gives
// Dirty, and asking for Dirty on a broken one gives Broken. Clearing isBroken leaves isDirty set,
// so the next Idle request falls back to Dirty and not to Idle.
TEST_F(BuildingAnimControllerTest, BrokenShowsOverDirtyAndDirtyOverIdle) {
    controller_->SetAnim(State::Idle);
    EXPECT_TRUE(controller_->GetAnim(State::Idle));
    ride_.building->isDirty = true;
    controller_->SetAnim(State::Idle);
    EXPECT_TRUE(controller_->GetAnim(State::Dirty));
    ride_.building->isBroken = true;
    controller_->SetAnim(State::Dirty);
    EXPECT_TRUE(controller_->GetAnim(State::Broken));
    ride_.building->isBroken = false;
    controller_->SetAnim(State::Idle);
    EXPECT_TRUE(controller_->GetAnim(State::Dirty)) << "the towels are still there";
    ride_.building->isDirty = false;
    controller_->SetAnim(State::Idle);
    EXPECT_TRUE(controller_->GetAnim(State::Idle));
}

TEST_F(BuildingAnimControllerTest, TheLevelGoesIntoItsFloat) {
    controller_->SetLevel(2);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Level"), 2.0f);
}

TEST_F(BuildingAnimControllerTest, AChildAnimatorOutOfRangeIsNone) {
    // Level 7 and level -1 lie outside the ride's levels; the lookup must answer null for them and
    // not index past either end.
    EXPECT_EQ(controller_->GetChildAnimator(7, 0), nullptr);
    EXPECT_EQ(controller_->GetChildAnimator(-1, 0), nullptr);
    EXPECT_EQ(controller_->GetChildAnimator(0, 0), nullptr) << "the shown model carries no animator";
    auto* model = ride_.Model(0, 0).AddComponent<platform::Animator>();
    // The earlier null answer is not remembered: an animator added later is found by the next
    // call.
    EXPECT_EQ(controller_->GetChildAnimator(0, 0), model);
}

struct SpeedCase {
    float length;
    float usingTime;
    float speed;
};

// One clip fills the use time; a use time of 0 or less, or no clip, keeps the speed at 1.
TEST(BuildingAnimControllerSpeedTest, TheSpeedFitsOneClipIntoTheUseTime) {
    for (const SpeedCase& c :
         std::vector<SpeedCase>{{4, 8, 0.5f}, {4, 2, 2}, {4, 0, 1}, {4, -1, 1}, {0, 5, 1}}) {
        // The speed is clip length over use time: 4 over 8 plays at half speed, 4 over 2 at
        // double.
        EXPECT_FLOAT_EQ(BuildingAnimController::FitSpeed(c.length, c.usingTime), c.speed)
            << c.length << " over " << c.usingTime;
    }
}

// Before the tutorial's fifth step a ride runs in half its use time.
TEST_F(BuildingAnimControllerTest, BeforeTheTutorialEndsRidesRunInHalfTheTime) {
    auto* model = ride_.Model(0, 0).AddComponent<platform::Animator>();
    model->set_controller("Facilities/Facility");
    ASSERT_EQ(controller_->GetChildAnimator(0, 0), model);
    ride_.building->attractionUsingTimer = 8.0f;
    // prevTimer keeps the full use time, from which Attract derives the working one. At tutorial
    // step 3 the 8 becomes 4, and at step 8 it returns to 8, which could not happen if the halved
    // value were the only one kept.
    controller_->prevTimer = 8.0f;
    TALMERIX::ProductionManager::Instance().tutorialOrder = 3;
    controller_->Attract();
    EXPECT_FLOAT_EQ(ride_.building->attractionUsingTimer, 4.0f);
    TALMERIX::ProductionManager::Instance().tutorialOrder = 8;
    controller_->Attract();
    EXPECT_FLOAT_EQ(ride_.building->attractionUsingTimer, 8.0f);
}

// A seated ride of kind `kind` whose models' animators the test hands it, with its status and riders.
class RideDouble : public platform::Behaviour, public FacilityAttraction {
public:
    Kind kind = Kind::Type3;
    Status status = Status::Entrance;
    int riders = 0;
    platform::Ref<platform::Animator> model;

    Kind AttractionKind() const override { return kind; }
    bool IsServeBlocked() const override { return false; }
    void Entrance(VisitorUnit& /*visitor*/) override {}
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool /*preview*/) override {}
    void ReturnVisitor(bool /*preview*/) override {}
    // Level and index are ignored, so whichever model the controller asks for, it gets the
    // animator under test.
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return model.Get(); }
    // Four seats at every level: three riders leave the ride short of full and four fill it.
    int MaximumPeople(int /*level*/) const override { return 4; }
    Status attractionStatus() const override { return status; }
    int RiderCount() const override { return riders; }
};

// A built seated ride whose next level's model is previewed while the ride is at one point of its cycle;
// the facility resumes rides at 0.4 of their clip.
class SeatedRideAnimTest : public testing_support::FacilityTest {
protected:
    void SetUp() override {
        FacilityTest::SetUp();
        ride_ = Make({.key = FacilityKeys::Viking,
                      .variants = {1, 2, 1},
                      .level = 0,
                      .hired = true,
                      .kind = [this](platform::GameObject& building) {
                          double_ = building.AddComponent<RideDouble>();
                          animator_ = building.AddComponent<platform::Animator>();
                          animator_->set_controller("Facilities/Facility");
                          building.AddComponent<BuildingAnimController>()->anim = animator_;
                      }});
        model_ = ride_.Model(1, 1).AddComponent<platform::Animator>();
        model_->set_controller("Facilities/Facility");
        // The model's animator starts disabled, so finding it enabled later shows that the
        // controller switched it on.
        model_->set_enabled(false);
        double_->model = model_;
        ride_.facility->startTime = 0.4f;
        controller_ = ride_.building->_buildingAnimController.Get();
    }

    float ModelTime() { return model_->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    Parts ride_;
    RideDouble* double_ = nullptr;
    platform::Animator* animator_ = nullptr;
    platform::Animator* model_ = nullptr;
    BuildingAnimController* controller_ = nullptr;
};

// While the ride is playing, the model's animator takes over and the facility's is switched off,
// so that the two do not both run. The model joins at 0.4 of its clip, the facility's startTime,
// and not at the beginning.
TEST_F(SeatedRideAnimTest, APlayingType3RideKeepsItsPhaseOnThePreviewedModel) {
    double_->status = FacilityAttraction::Status::Playing;
    controller_->Upgrade(1, true);
    EXPECT_TRUE(model_->enabled());
    EXPECT_FALSE(animator_->enabled());
    EXPECT_NEAR(ModelTime(), 0.4f, 1e-4f);
}

TEST_F(SeatedRideAnimTest, AType3RideTakingRidersInGivesTheLookBackToTheFacility) {
    double_->status = FacilityAttraction::Status::Entrance;
    controller_->Upgrade(1, true);
    EXPECT_TRUE(animator_->enabled());
    EXPECT_FALSE(model_->enabled());
}

TEST_F(SeatedRideAnimTest, AType3RideLettingRidersOffStopsInTheFirstPoseNextFrame) {
    double_->status = FacilityAttraction::Status::Exit;
    controller_->Upgrade(1, true);
    EXPECT_TRUE(model_->enabled());
    // The animator is still enabled here, set to the start of its clip; it is switched off in the
    // frames that follow, once it has had a chance to show that pose.
    EXPECT_NEAR(ModelTime(), 0.0f, 1e-4f);
    engine().RunFrames(2);
    EXPECT_FALSE(model_->enabled());
}

TEST_F(SeatedRideAnimTest, AfterAnUpgradeATowelRideNotFullAndNotRunningShowsItsFirstPose) {
    double_->kind = FacilityAttraction::Kind::Type4;
    ride_.record().Level = 1;
    ride_.record().ModelingIndex = 1;
    // Each case begins with the model's animator enabled, so a disabled one afterwards is the work
    // of UpgradeAfter. The status is still the double's default, Entrance, which makes the first
    // case a ride that is not running.
    model_->set_enabled(true);
    double_->riders = 3;
    controller_->UpgradeAfter();
    engine().RunFrames(2);
    EXPECT_FALSE(model_->enabled()) << "three riders on four seats: the model stops in its first pose";
    model_->set_enabled(true);
    double_->riders = 4;
    controller_->UpgradeAfter();
    engine().RunFrames(2);
    EXPECT_TRUE(model_->enabled()) << "a full ride is left alone";
    // With no riders the ride is far from full, so here the Playing status alone must keep the
    // model running.
    double_->riders = 0;
    double_->status = FacilityAttraction::Status::Playing;
    controller_->UpgradeAfter();
    engine().RunFrames(2);
    EXPECT_TRUE(model_->enabled()) << "a running ride is left alone";
}

}  // namespace
