/*
 * Checks the director that keeps the tutorial's step and stages the appearance of building pads.
 * The first group sets a step, runs the stage start's check and looks at the resulting step and
 * the tutorial file. The second group hands a hidden pad to the director and follows, frame by
 * frame, when the pad shows, when the avatar is stopped and where the camera stands. Both work on
 * the shared director instance and its public flags, so each test sets the state it depends on.
 */
#include "game/interface/ProductionManager.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/camera/CameraManager.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/AvatarFixture.h"
#include "tests/support/CameraRig.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::ProductionManager;
using TALMERIX::DB::DataManager;

class OrderCheckTest : public testing_support::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine_ = std::make_unique<platform::Engine>();
        DataManager::user.SelectedStage = Enums::Stage::Stage1;
        // Level -1 stands for a ride that is not built, and level 0 is already a built one.
        DataManager::stageDataDic[Enums::Stage::Stage1].buildingDatas[FacilityKeys::KidsRide01].Level = -1;
    }
    void TearDown() override {
        // The engine goes first, while the stage data and the save setup are still in place.
        engine_.reset();
        DataManager::stageDataDic.clear();
        SaveTest::TearDown();
    }
    // The director's order after the stage start's check of `order`.
    static int CheckedOrder(int order) {
        ProductionManager& director = ProductionManager::Instance();
        director.tutorialOrder = order;
        director.OrderCheck();
        return director.tutorialOrder;
    }
    static void BuildKidsRide() {
        DataManager::stageDataDic[Enums::Stage::Stage1].buildingDatas[FacilityKeys::KidsRide01].Level = 0;
    }

private:
    std::unique_ptr<platform::Engine> engine_;
};

// A player who stopped with the tutorial at its sixth step comes back in a new process: the data boot
// reads the step from the tutorial file, the stage's director starts from it and the stage start keeps it.
TEST_F(OrderCheckTest, TheDirectorStartsFromTheStepTheTutorialFileHolds) {
    PlantJson("Tutorial", R"({"TutorialCount":6,"GoodsShopTutorial":false,"SnackShopTutorial":false})");
    // The child process starts with fresh static state, as after a restart of the game. It reports
    // through its exit code: 1 for a wrong starting step, 2 for a step moved by the check, 0 for
    // success.
    const int code = RunInChild([] {
        // The data boot has to come before the director, which takes its starting step from the
        // loaded tutorial data.
        DataManager::Instance();
        ProductionManager& director = ProductionManager::Instance();
        if (director.tutorialOrder != 6) {
            return 1;
        }
        director.OrderCheck();
        return director.tutorialOrder == 6 ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: the director did not start from the saved step, 2: the stage start moved it";
}

TEST_F(OrderCheckTest, AVisitStepLeftHalfDoneStepsBackToTheBuildWhileTheRideIsNotBuilt) {
    // Step 3 falls back by two to step 1 because the ride is missing; with the ride built, the
    // next test gets step 2. Either way the new step is written to the file.
    EXPECT_EQ(CheckedOrder(3), 1);
    EXPECT_NE(SavedJson("Tutorial"), std::nullopt);
    EXPECT_EQ(DataManager::tutorialData.TutorialCount, 1);
}

TEST_F(OrderCheckTest, WithTheRideBuiltTheVisitStepIsEnteredAgainAndSaved) {
    BuildKidsRide();
    EXPECT_EQ(CheckedOrder(3), 2);
    EXPECT_EQ(DataManager::tutorialData.TutorialCount, 2);
    EXPECT_NE(SavedJson("Tutorial"), std::nullopt);
}

TEST_F(OrderCheckTest, OtherStepsAreLeftAsTheyAreAndNothingIsWritten) {
    for (const int order : {1, 4, 5, 8}) {
        EXPECT_EQ(CheckedOrder(order), order);
    }
    // Checked after all four steps, so a write by any one of them would be noticed.
    EXPECT_EQ(SavedJson("Tutorial"), std::nullopt);
}

}  // namespace

namespace {

using TALMERIX::CameraManager;

// After the tutorial: the avatar and its stick, the camera director with its two cameras, the staging
// director, and a hidden pad away from the avatar.
class PadStagingTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        camera_ = testing_support::MakeCameraDirector();
        pad_ = platform::GameObject::Create("Pad");
        pad_->transform().set_position({10, 0, 0});
        pad_->SetActive(false);
        // The tutorial is set to its end because a step that counts visits would keep the pad
        // back, as the last test shows.
        director().tutorialOrder = static_cast<int>(TALMERIX::TutorialOrder::TutorialEnd);
        ASSERT_TRUE(engine().RunUntil(120, [] { return CameraManager::IsCameraReady(); }));
    }

    static ProductionManager& director() { return ProductionManager::Instance(); }
    // Hands the pad to the director as the chain does when it arms it.
    void Arm(bool withCamera, bool onlyArrow) {
        // The action captures the plain pointer, so the pad must outlive the staging that runs it.
        // A null transform tells the director that there is no camera point.
        platform::GameObject* pad = pad_.Get();
        director().Production_EventStart([pad] { pad->SetActive(true); },
                                         withCamera ? &pad->transform() : nullptr, onlyArrow);
    }
    bool Shown() const { return pad_->activeSelf(); }
    bool Frozen() { return !stick().isjoyStickMove; }
    // The move camera is live and stands at the pad plus the follow offset.
    bool MoveCamOnPad() {
        // The positions are compared with a tolerance of 0.01, since the camera arrives by a
        // computed movement.
        const platform::Vector3 at = camera_->_moveCam->transform().position();
        const platform::Vector3 want = pad_->transform().position() + testing_support::kRigFollowOffset;
        return camera_->_moveCamObject->activeSelf() && (at - want).magnitude() < 0.01f;
    }

    platform::Ref<CameraManager> camera_;
    platform::Ref<platform::GameObject> pad_;
};

TEST_F(PadStagingTest, ACameraPadStopsTheAvatarThenShowsItWhileTheCameraFliesThereAndFreesTheAvatarAfter) {
    Arm(true, false);
    engine().RunFrames(2);
    EXPECT_TRUE(Frozen()) << "the avatar stops at once";
    EXPECT_FALSE(Shown());
    // The pad is still hidden after 2 + 80 = 82 frames and must show within 20 more. At 60 frames
    // a second, 1.5 s is 90 frames, which lies between 82 and 102.
    engine().RunFrames(80);
    EXPECT_FALSE(Shown()) << "the pad waits 1.5 s of game time first";
    ASSERT_TRUE(engine().RunUntil(20, [this] { return Shown(); }))
        << "waited for the pad to show after 1.5 s";
    EXPECT_TRUE(camera_->_moveCamObject->activeSelf()) << "the camera travels to the pad as it shows";
    // The flight takes 0.5 s, or 30 frames at that rate, so 40 frames leave some room. The avatar
    // must still be stopped while the camera holds.
    engine().RunFrames(40);
    EXPECT_TRUE(MoveCamOnPad()) << "0.5 s later the camera holds at the pad";
    EXPECT_TRUE(Frozen());
    ASSERT_TRUE(engine().RunUntil(400, [this] { return !Frozen(); })) << "waited for the avatar to be freed";
    EXPECT_TRUE(CameraManager::IsCameraReady()) << "the avatar is freed once the camera is back";
    // The camera point stays remembered after the staging has ended.
    EXPECT_EQ(director().SaveTransform.Get(), &pad_->transform());
}

TEST_F(PadStagingTest, ALevelUpOrAStaffCameraHoldsTheStagingUntilItEnds) {
    // The flags do not hold in the same sense: tutorialPlay and staffCamMove hold the staging
    // while false, isTutorial while true. Each pass sets the holding value, then flips it to end
    // the hold, which also leaves that flag free for the next pass.
    for (bool* hold : {&director().tutorialPlay, &director().staffCamMove, &director().isTutorial}) {
        pad_->SetActive(false);
        *hold = hold == &director().isTutorial;
        Arm(false, false);
        // This is well beyond the 1.5 s of a camera pad, so a pad still hidden is being held and
        // not merely waiting.
        engine().RunFrames(200);
        EXPECT_FALSE(Shown());
        *hold = !*hold;
        ASSERT_TRUE(engine().RunUntil(3, [this] { return Shown(); }))
            << "waited for the pad once the hold ended";
        EXPECT_FALSE(Frozen()) << "a pad without a camera point never stops the avatar";
    }
}

TEST_F(PadStagingTest, AnArrowPadOrTheCheatModeShowsThePadWithoutTheCamera) {
    struct Case {
        bool onlyArrow;
        bool cheat;
    };
    // Each case turns on one of the two conditions, so either alone must be enough to skip the
    // camera.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        pad_->SetActive(false);
        director().cheat = c.cheat;
        // A camera point is passed in both cases, so a camera that stays put is due to the flag
        // and not to a missing target.
        Arm(true, c.onlyArrow);
        // Three frames rule out the 1.5 s wait of the staged pad.
        ASSERT_TRUE(engine().RunUntil(3, [this] { return Shown(); })) << "arrow " << c.onlyArrow;
        // The extra frames would reveal a stop or a camera flight that starts late.
        engine().RunFrames(30);
        EXPECT_FALSE(Frozen());
        EXPECT_FALSE(camera_->_moveCamObject->activeSelf());
    }
}

TEST_F(PadStagingTest, DuringACountedStepThePadWaitsAndAnEmptyCallKeepsTheLastActionAndCameraPoint) {
    director().tutorialOrder = static_cast<int>(TALMERIX::TutorialOrder::Build_Attraction01);
    Arm(true, false);
    EXPECT_FALSE(Shown()) << "the step that counts ticket visits keeps the new pad back";
    // An empty action and a null point must not replace what Arm stored.
    director().Production_EventStart({}, nullptr, false);
    // The assertion stops the test before an empty action could be called below.
    ASSERT_TRUE(director().SaveAction);
    EXPECT_EQ(director().SaveTransform.Get(), &pad_->transform());
    // Running the kept action shows the pad, which proves that it is the one Arm handed over.
    director().SaveAction();
    EXPECT_TRUE(Shown());
}

}  // namespace
