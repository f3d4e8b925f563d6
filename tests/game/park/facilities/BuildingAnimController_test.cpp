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
        controller_->anim = animator_;
        controller_->AnimControllerInit(*ride_.building);
    }

    Parts ride_;
    platform::Animator* animator_ = nullptr;
    BuildingAnimController* controller_ = nullptr;
};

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
    EXPECT_EQ(controller_->GetChildAnimator(7, 0), nullptr);
    EXPECT_EQ(controller_->GetChildAnimator(-1, 0), nullptr);
    EXPECT_EQ(controller_->GetChildAnimator(0, 0), nullptr) << "the shown model carries no animator";
    auto* model = ride_.Model(0, 0).AddComponent<platform::Animator>();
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
    controller_->prevTimer = 8.0f;
    TALMERIX::ProductionManager::Instance().tutorialOrder = 3;
    controller_->Attract();
    EXPECT_FLOAT_EQ(ride_.building->attractionUsingTimer, 4.0f);
    TALMERIX::ProductionManager::Instance().tutorialOrder = 8;
    controller_->Attract();
    EXPECT_FLOAT_EQ(ride_.building->attractionUsingTimer, 8.0f);
}

}  // namespace
