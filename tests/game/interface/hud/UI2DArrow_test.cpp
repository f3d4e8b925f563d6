/*
 * Checks the HUD arrow that points to a goal outside the camera's view. The two screen helpers are
 * tested on plain numbers, and the component in a scene with an avatar, a camera and the camera
 * director. Once started for a target, the arrow keeps watching it frame by frame, showing or
 * hiding its picture until it is stopped, and it holds back while the director is busy.
 */
#include "game/interface/hud/UI2DArrow.h"

#include <gtest/gtest.h>

#include "game/interface/camera/CameraManager.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/AvatarFixture.h"

namespace {

using platform::Vector3;
using TALMERIX::CameraManager;
using TALMERIX::Component::UI::UI2DArrow;

// Behind the camera x and y flip: 1080 - 100 = 980 and 1920 - 300 = 1620, with z kept. A positive
// z leaves the point alone.
TEST(UI2DArrowScreenTest, APointBehindTheCameraIsMirroredThroughTheCentre) {
    EXPECT_EQ(UI2DArrow::FacingPoint({100.0f, 300.0f, -5.0f}, 1080.0f, 1920.0f),
              Vector3(980.0f, 1620.0f, -5.0f));
    EXPECT_EQ(UI2DArrow::FacingPoint({100.0f, 300.0f, 5.0f}, 1080.0f, 1920.0f),
              Vector3(100.0f, 300.0f, 5.0f));
}

// The bounds are exclusive: x = 0 and y = 1920 already count as outside.
TEST(UI2DArrowScreenTest, TheScreenEdgesCountAsOffScreen) {
    EXPECT_TRUE(UI2DArrow::isInScreen({1.0f, 1.0f, 1.0f}, 1080.0f, 1920.0f));
    EXPECT_FALSE(UI2DArrow::isInScreen({0.0f, 500.0f, 1.0f}, 1080.0f, 1920.0f));
    EXPECT_FALSE(UI2DArrow::isInScreen({500.0f, 1920.0f, 1.0f}, 1080.0f, 1920.0f));
}

// The avatar at the origin under a main camera that looks down the z axis, the camera director, and the
// HUD's arrow holder with its hidden arrow picture.
class UI2DArrowTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        PlaceMainCamera();
        director_ = platform::GameObject::Create("Director")->AddComponent<CameraManager>();
        platform::GameObject* holder = platform::GameObject::Create("Arrow2D");
        holder->AddComponent<platform::RectTransform>();
        platform::GameObject* picture = platform::GameObject::Create("arrow");
        picture->transform().SetParent(&holder->transform());
        picture->AddComponent<platform::Image>();
        picture->SetActive(false);
        // The holder stays inactive until its picture is assigned, so the component starts with
        // the reference in place and can find arrowImage, which nothing here sets.
        holder->SetActive(false);
        arrow_ = holder->AddComponent<UI2DArrow>();
        arrow_->arrow = picture;
        holder->SetActive(true);
        target_ = &platform::GameObject::Create("Goal")->transform();
        engine().RunFrames(1);
    }
    bool ArrowShown() const { return arrow_->arrow->activeSelf(); }

    platform::Ref<CameraManager> director_;
    platform::Ref<UI2DArrow> arrow_;
    platform::Ref<platform::Transform> target_;
};

// One start serves the whole test: the goal moves from behind the camera into view and then far to
// the side, and the picture follows each change. Stopping also turns the holder back to no
// rotation.
TEST_F(UI2DArrowTest, TheArrowShowsForAGoalOffScreenAndHidesWhenItComesIntoView) {
    target_->set_position({0, 0, -60});
    arrow_->Start2DArrow_co(*target_, nullptr);
    engine().RunFrames(2);
    EXPECT_TRUE(ArrowShown());

    target_->set_position({0, 0, 5});
    engine().RunFrames(2);
    EXPECT_FALSE(ArrowShown());

    target_->set_position({80, 0, 5});
    engine().RunFrames(2);
    EXPECT_TRUE(ArrowShown());
    arrow_->Stop2DArrow();
    engine().RunFrames(2);
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(arrow_->transform().rotation(), platform::Quaternion::identity());
}

// While the director is in Dance the start only waits and ArrowBool stays false. A stop in that
// wait must cancel it, so the director's return to None five frames before the check brings no
// arrow.
TEST_F(UI2DArrowTest, AStopWhileTheCameraDirectorIsBusyNeverShowsTheArrow) {
    director_->_state = CameraManager::CameraMoveState::Dance;
    target_->set_position({0, 0, -60});
    arrow_->Start2DArrow_co(*target_, nullptr);
    engine().RunFrames(3);
    EXPECT_FALSE(arrow_->ArrowBool);
    arrow_->Stop2DArrow();
    director_->_state = CameraManager::CameraMoveState::None;
    engine().RunFrames(5);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(arrow_->ArrowBool);
}

// True means off: the image component is disabled, and false enables it again.
TEST_F(UI2DArrowTest, ArrowOffSwitchesOnlyThePicture) {
    arrow_->ArrowOff(true);
    EXPECT_FALSE(arrow_->arrowImage->enabled());
    arrow_->ArrowOff(false);
    EXPECT_TRUE(arrow_->arrowImage->enabled());
}

}  // namespace
