/*
 * Checks a Camera's conversions between world and screen, its choice as main camera and its
 * drawing into a texture. SetUp gives a portrait screen of 1080 x 1920 and a 90 degree view, from
 * which the expected points follow by hand. Screen points count pixels from the lower left corner
 * and carry the distance along the view direction in z. Unless a test places it, the camera stands
 * at the origin and looks along +z.
 */
#include "platform/render/cameras/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/loop/Screen.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Screen;
using platform::Vector3;

// Compares each component by itself, so a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing_support::EngineFixture {
protected:
    // The field of view is the vertical one: at 90 degrees half the view's height equals the
    // distance, as tan 45 is 1. The width follows from the aspect, 1080 / 1920 = 0.5625.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetResolution(1080, 1920);
        object_ = GameObject::Create("Main Camera");
        camera_ = object_->AddComponent<Camera>();
        camera_->set_fieldOfView(90.0f);
    }

    GameObject* object_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(CameraTest, AKnownPointLandsWhereThePerspectiveSaysItShould) {
    ExpectNear(camera_->WorldToScreenPoint({0.0f, 0.0f, 10.0f}), {540.0f, 960.0f, 10.0f}, 1e-3f);
    // At 90 degrees the view at 10 m is 20 m high and 20 * 1080 / 1920 m wide.
    ExpectNear(camera_->WorldToScreenPoint({5.625f, 10.0f, 10.0f}), {1080.0f, 1920.0f, 10.0f}, 1e-2f);
    // Half way from the centre to the left and lower edges: 540 - 270 = 270 and 960 - 480 = 480.
    ExpectNear(camera_->WorldToScreenPoint({-2.8125f, -5.0f, 10.0f}), {270.0f, 480.0f, 10.0f}, 1e-2f);
}

// A camera fills the screen: its picture is as many pixels as the screen has, after a resolution change too.
TEST_F(CameraTest, ThePictureIsTheScreensSizeInPixels) {
    EXPECT_EQ(camera_->pixelWidth(), 1080);
    EXPECT_EQ(camera_->pixelHeight(), 1920);
    // Nothing is called on the camera here; it has to take the new size from Screen by itself.
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(camera_->pixelWidth(), 1920);
    EXPECT_EQ(camera_->pixelHeight(), 1080);
    Screen::SetResolution(1080, 1920);
}

// A positive turn about x tilts the view down, so from 10 up and 10 back the camera looks straight
// at the origin, sqrt(200) = 14.142 away. The second point lies on the opposite side, which shows
// as a negative z.
TEST_F(CameraTest, TheCameraPlacementMovesAndTurnsTheView) {
    object_->transform().SetPositionAndRotation({0.0f, 10.0f, -10.0f},
                                                platform::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    const Vector3 screen = camera_->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    ExpectNear(screen, {540.0f, 960.0f, 14.142136f}, 1e-2f);
    const Vector3 behind = camera_->WorldToScreenPoint({1.0f, 20.0f, -20.0f});
    EXPECT_LT(behind.z, 0.0f);
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldAndRaysStartAtTheNearPlane) {
    object_->transform().SetPositionAndRotation({3.0f, 4.0f, 5.0f},
                                                platform::Quaternion::Euler(10.0f, 30.0f, 0.0f));
    const Vector3 world{4.0f, 2.0f, 20.0f};
    // The z from WorldToScreenPoint is what makes the way back possible: without a distance, a
    // pixel stands for a whole line of points.
    ExpectNear(camera_->ScreenToWorldPoint(camera_->WorldToScreenPoint(world)), world, 1e-2f);
    const auto ray = camera_->ScreenPointToRay({540.0f, 960.0f, 0.0f});
    ExpectNear(ray.direction, object_->transform().forward(), 1e-4f);
    // 0.3 is the near plane distance the camera has without being told.
    ExpectNear(ray.origin, object_->transform().position() + object_->transform().forward() * 0.3f, 1e-4f);
    const auto corner = camera_->ScreenPointToRay({0.0f, 0.0f, 0.0f});
    // Any point along the corner's ray must project onto that corner again; 50 units out, a small
    // error in direction would show.
    const Vector3 far = camera_->WorldToScreenPoint(corner.GetPoint(50.0f));
    EXPECT_NEAR(far.x, 0.0f, 0.1f);
    EXPECT_NEAR(far.y, 0.0f, 0.1f);
}

// A size of 5 makes the view 10 high and 10 * 0.5625 = 5.625 wide, so the left edge is at x
// -2.8125. Rays run parallel here: the pixel moves the origin and leaves the direction alone.
TEST_F(CameraTest, AnOrthographicViewIsTwiceItsSizeHigh) {
    camera_->set_orthographic(true);
    camera_->set_orthographicSize(5.0f);
    ExpectNear(camera_->WorldToScreenPoint({0.0f, 5.0f, 3.0f}), {540.0f, 1920.0f, 3.0f}, 1e-2f);
    const auto ray = camera_->ScreenPointToRay({0.0f, 960.0f, 0.0f});
    ExpectNear(ray.direction, Vector3::forward(), 1e-5f);
    ExpectNear(ray.origin, {-2.8125f, 0.0f, 0.3f}, 1e-3f);
}

// Both the tag and the enabled state count, and a change to either shows in the next call to
// main().
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    object_->set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), camera_);
    camera_->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

// A camera bound to a texture draws into it every frame while it is enabled, and leaves it alone when not.
TEST_F(CameraTest, AnEnabledCameraWithATargetRendersIntoItEveryFrame) {
    auto target = std::make_shared<platform::RenderTexture>(4, 4, 16);
    camera_->set_targetTexture(target);
    camera_->set_backgroundColor(platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Switched off before the first frame, to show that binding a texture doesn't create it; the
    // first drawing does.
    camera_->set_enabled(false);
    engine().RunFrames(1);
    EXPECT_FALSE(target->IsCreated()) << "a disabled camera drew its target";

    camera_->set_enabled(true);
    engine().RunFrames(1);
    ASSERT_TRUE(target->IsCreated());
    EXPECT_EQ(target->GetPixel(3, 3), platform::Color(0.0f, 1.0f, 0.0f, 1.0f));

    // Painted red by hand, because the green of the earlier frame would otherwise look the same as
    // a new drawing.
    target->SetPixel(3, 3, platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine().RunFrames(1);
    EXPECT_EQ(target->GetPixel(3, 3), platform::Color(0.0f, 1.0f, 0.0f, 1.0f))
        << "the next frame drew it anew";
}
