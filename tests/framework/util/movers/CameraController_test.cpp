/*
 * These tests drive the camera controller of the shared mover scene frame by frame and read the
 * result from the main camera's transform and field of view. Each test gets a freshly loaded
 * scene, so poses start at (0, 5, -10) with a field of view of 40. Requests go in through
 * CameraMoveTo or CameraMoveToImmediate, RunFrames advances the clock, and the handle _coMoveTo
 * tells whether a move is still running. Refused requests are judged by their exact log text, so
 * rewording a message in the controller breaks these tests.
 */
#include "framework/util/movers/CameraController.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/Quaternion.h"
#include "tests/framework/util/movers/MoverSceneFixture.h"

namespace Orrivane::Util::SimpleCC {
namespace {

using platform::Camera;
using platform::Quaternion;
using platform::Vector3;
using platform::testing::LogRecorder;
using testing_support::ExpectNear;

// The controller of the fixture scene and its main camera (field of view 40 at (0, 5, -10)).
class CameraControllerTest : public testing_support::MoverSceneFixture {
protected:
    // The lookup by name runs at each call, so no reference is kept across scene changes.
    CameraController& cc() { return Mover<CameraController>(); }
    // Needs an active main camera, since the pointer is dereferenced directly. The test that
    // switches the camera off therefore reads the move handle instead.
    static Camera& camera() { return *Camera::main(); }
    static platform::Transform& eye() { return camera().transform(); }
    // Comparing by angle in degrees avoids a false mismatch between a quaternion and its negation,
    // which stand for the same rotation.
    static float AngleTo(const platform::Transform& pose) {
        return Quaternion::Angle(eye().rotation(), pose.rotation());
    }
};

TEST_F(CameraControllerTest, ACutToAMarkerTakesItsPoseAndFieldOfView) {
    cc().CameraMoveToImmediate("top");
    EXPECT_EQ(eye().position(), Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_NEAR(AngleTo(Find("CameraTop").transform()), 0.0f, 1e-3f);
    EXPECT_EQ(camera().fieldOfView(), 60.0f);
}

TEST_F(CameraControllerTest, ACutToAPlainTransformKeepsTheFieldOfView) {
    cc().CameraMoveToImmediate("side");
    EXPECT_EQ(eye().position(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(camera().fieldOfView(), 40.0f);
}

TEST_F(CameraControllerTest, HalfWayThroughAnEaseInMoveTheFieldOfViewIsHalfWayInTime) {
    // The field of view blends linearly in time and ignores the curve: 40 to 60 at half time is
    // 50. The position uses t squared, 0.25, giving y = 5 + 0.25 * 5 = 6.25 and z = -10 + 0.25 *
    // 10 = -7.5.
    cc().CameraMoveTo("top", "easeIn", 1.0f);
    engine().RunFrames(30);
    EXPECT_NEAR(camera().fieldOfView(), 50.0f, 1e-3f);
    // The position follows the curve: a quarter of the way at half time.
    ExpectNear(eye().position(), {0.0f, 6.25f, -7.5f});
    // 61 frames in total, one more than the 60 of a one-second move, so the end has surely been
    // reached and the exact comparisons hold.
    engine().RunFrames(31);
    EXPECT_EQ(eye().position(), Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(camera().fieldOfView(), 60.0f);
    EXPECT_FALSE(cc()._coMoveTo.IsRunning());
}

TEST_F(CameraControllerTest, ACurveLeavingTheUnitRangeHoldsTheCameraAtTheEnds) {
    // The curve gives 1.5 at half time, which is held at 1, so the camera already sits on the
    // pose.
    cc().CameraMoveTo("side", "overshoot", 1.0f);
    engine().RunFrames(30);
    EXPECT_EQ(eye().position(), Vector3(5.0f, 5.0f, 5.0f));
    // Here the curve gives -0.5, held at 0, so the camera stays at the start of this move, the
    // place where the previous one left it.
    cc().CameraMoveTo("top", "dip", 1.0f);
    engine().RunFrames(30);
    EXPECT_EQ(eye().position(), Vector3(5.0f, 5.0f, 5.0f));
}

TEST_F(CameraControllerTest, ANewMoveStartsWhereTheCameraStands) {
    cc().CameraMoveTo("side", "linear", 1.0f);
    engine().RunFrames(30);
    const Vector3 midway = eye().position();
    // Replaces the running move without a frame in between. The camera must neither jump back to
    // its first place nor on to "side".
    cc().CameraMoveTo("top", "linear", 1.0f);
    EXPECT_EQ(eye().position(), midway);
    engine().RunFrames(61);
    EXPECT_EQ(eye().position(), Vector3(0.0f, 10.0f, 0.0f));
}

TEST_F(CameraControllerTest, ANonPositiveDurationLandsInsideTheCall) {
    cc().CameraMoveTo("top", "linear", 0.0f);
    EXPECT_EQ(eye().position(), Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(camera().fieldOfView(), 60.0f);
}

TEST_F(CameraControllerTest, AMissingCurveLogsAndCutsToThePose) {
    for (const char* curve : {"missing", "blank"}) {
        // Moves the camera away again in each round, so that the second curve key cannot pass on
        // the position left by the first.
        eye().set_position(Vector3::zero());
        LogRecorder log;
        cc().CameraMoveTo("side", curve, 1.0f);
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_EQ(log.messages()[0].text, std::string("[SimpleCameraController.CameraMoveTo] 해당 키 의 커브 "
                                                      "정보를 찾을 수 없습니다. 카메라를 즉시 "
                                                      "이동시킵니다. curve: ") +
                                              curve);
        EXPECT_EQ(eye().position(), Vector3(5.0f, 5.0f, 5.0f));
    }
}

TEST_F(CameraControllerTest, TheLaterPoseWithAKeyWins) {
    cc().CameraMoveToImmediate("twice");
    EXPECT_EQ(eye().position(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(camera().fieldOfView(), 40.0f);
}

TEST_F(CameraControllerTest, UnknownPosesLogAndLeaveTheRunningMove) {
    cc().CameraMoveTo("top", "linear", 1.0f);
    LogRecorder log;
    // Both unknown keys must be rejected before the running move is stopped. The two messages
    // differ in prefix and ending, so each is compared in full.
    cc().CameraMoveTo("far", "linear", 1.0f);
    cc().CameraMoveToImmediate("far");
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleCameraController.CameraMoveTo] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: far");
    EXPECT_EQ(log.messages()[1].text,
              "[Brittlesnap.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 "
              "없습니다. far");
    EXPECT_TRUE(cc()._coMoveTo.IsRunning());
}

TEST_F(CameraControllerTest, APoseWithNeitherMarkerNorTransformIsRefusedByBothRequests) {
    LogRecorder log;
    cc().CameraMoveTo("nowhere", "linear", 1.0f);
    cc().CameraMoveToImmediate("nowhere");
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleCameraController.CameraMoveTo] 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: "
              "nowhere");
    EXPECT_EQ(log.messages()[1].text,
              "[SimpleCameraController.CameraMoveToImmediate] 해당 키 의 Transform 정보를 찾을 수 없습니다. "
              "camera: "
              "nowhere");
    EXPECT_EQ(eye().position(), Vector3(0.0f, 5.0f, -10.0f));
}

TEST_F(CameraControllerTest, WithoutAMainCameraNothingMoves) {
    Find("Main Camera").SetActive(false);
    LogRecorder log;
    cc().CameraMoveTo("top", "linear", 1.0f);
    cc().CameraMoveToImmediate("top");
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleCameraController.CameraMoveTo] 메인 카메라를 찾을 수 없습니다.");
    EXPECT_EQ(log.messages()[1].text,
              "[SimpleCameraController.CameraMoveToImmediate] 메인 카메라를 찾을 수 없습니다.");
    EXPECT_FALSE(cc()._coMoveTo.IsRunning());
}

}  // namespace
}  // namespace Orrivane::Util::SimpleCC
