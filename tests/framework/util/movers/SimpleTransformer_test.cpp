/*
 * These tests check the transformer that moves one assigned target, with position, rotation and
 * scale as separate channels. A request gives a marker key, a curve key, a delay and a duration,
 * and the running move is kept in a slot per channel, such as _coChangePosition. A new request on
 * a channel replaces the move in its slot, while other channels carry on. The tests step the
 * engine by whole frames and compare the target with values worked out from the frame count, 60
 * frames to a second. Error texts are compared in full.
 */
#include "framework/util/movers/SimpleTransformer.h"

#include <gtest/gtest.h>

#include "platform/core/objects/TypeRegistry.h"
#include "platform/runtime/maths/Quaternion.h"
#include "tests/framework/util/movers/MoverSceneFixture.h"

namespace Orrivane::Util::SimpleTF {
namespace {

using platform::Quaternion;
using platform::Vector3;
using platform::testing::LogRecorder;
using testing_support::ExpectNear;

// The transformer of the fixture scene moves "Target"; every frame is 1/60 s.
class SimpleTransformerTest : public testing_support::MoverSceneFixture {
protected:
    SimpleTransformer& tf() { return Mover<SimpleTransformer>(); }
};

TEST_F(SimpleTransformerTest, APositionMoveFollowsTheCurveAndEndsExactlyOnTheMarker) {
    // The last two arguments are delay and duration. At half time the curve gives 0.25, so x is
    // 2.5 of 10.
    tf().ChangePosition("A", "easeIn", 0.0f, 1.0f);
    EXPECT_TRUE(tf()._coChangePosition.IsRunning());
    engine().RunFrames(30);
    ExpectNear(target().position(), {2.5f, 0.0f, 0.0f});
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(tf()._coChangePosition.IsRunning());
}

TEST_F(SimpleTransformerTest, ASecondMoveStopsTheFirstWhereItIsAndEndsOnItsOwnMarker) {
    tf().ChangePosition("A", "linear", 0.0f, 1.0f);
    engine().RunFrames(30);
    // The second move starts from (5, 0, 0), where the first was stopped, so its midpoint is (2.5,
    // 0, 5). If the first were still running, both would write the position in every frame.
    tf().ChangePosition("B", "linear", 0.0f, 1.0f);
    ExpectNear(target().position(), {5.0f, 0.0f, 0.0f});
    engine().RunFrames(30);
    ExpectNear(target().position(), {2.5f, 0.0f, 5.0f});
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(SimpleTransformerTest, WorldAndLocalMovesOfOneChannelShareTheirSlot) {
    tf().ChangePosition("A", "linear", 0.0f, 1.0f);
    engine().RunFrames(30);
    // The local move must stop the world move, which would otherwise go on pulling the target
    // towards "A". The result is the marker's local position (1, 2, 3), not its world position
    // (101, 2, 3).
    tf().ChangeLocalPosition("L", "linear", 0.0f, 0.5f);
    engine().RunFrames(31);
    EXPECT_EQ(target().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    tf().ChangeRotation("A", "linear", 0.0f, 1.0f);
    engine().RunFrames(10);
    // The same rule for rotation: the local turn needs 12 frames and 13 are run, while the world
    // turn would still have more than half its second to go.
    tf().ChangeLocalRotation("B", "linear", 0.0f, 0.2f);
    engine().RunFrames(13);
    EXPECT_NEAR(Quaternion::Angle(target().localRotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.0f,
                1e-2f);
}

TEST_F(SimpleTransformerTest, MovesOnDifferentChannelsRunSideBySide) {
    // After 31 frames the half-second scale move is over and the one-second position move is still
    // under way, so neither stopped the other.
    tf().ChangeLocalScale("A", "linear", 0.0f, 0.5f);
    tf().ChangePosition("B", "linear", 0.0f, 1.0f);
    engine().RunFrames(31);
    EXPECT_EQ(target().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(tf()._coChangePosition.IsRunning());
    engine().RunFrames(30);
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(SimpleTransformerTest, RotationsInterpolateTowardsTheMarker) {
    tf().ChangeRotation("A", "linear", 0.0f, 1.0f);
    engine().RunFrames(30);
    // Half of the 90 degree turn, with a wide tolerance for the conversion to Euler angles.
    EXPECT_NEAR(target().eulerAngles().y, 45.0f, 0.5f);
    engine().RunFrames(31);
    EXPECT_NEAR(Quaternion::Angle(target().rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 1e-3f);
}

TEST_F(SimpleTransformerTest, AnImmediateJumpStopsTheMoveAndSitsOnTheMarker) {
    tf().ChangePosition("A", "linear", 0.0f, 1.0f);
    engine().RunFrames(10);
    tf().ChangePositionImmediate("B");
    EXPECT_FALSE(tf()._coChangePosition.IsRunning());
    // The extra frames show that the stopped move does not write to the target again after the
    // jump.
    engine().RunFrames(5);
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
    tf().ChangeLocalScaleImmediate("B");
    EXPECT_EQ(target().localScale(), Vector3(1.0f, 3.0f, 1.0f));
}

TEST_F(SimpleTransformerTest, AnOvershootingCurveHoldsAtTheMarker) {
    // The curve's 1.5 at half time is held at 1, so the target waits on the marker. Below, -0.5 is
    // held at 0, which keeps it at the start of the second move, again (10, 0, 0).
    tf().ChangePosition("A", "overshoot", 0.0f, 1.0f);
    engine().RunFrames(30);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
    tf().ChangePosition("B", "dip", 0.0f, 1.0f);
    engine().RunFrames(30);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SimpleTransformerTest, ANonPositiveDurationLandsAtOnceOrAfterTheDelay) {
    tf().ChangePosition("A", "linear", 0.0f, 0.0f);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
    // Ended inside the call, before its handle was stored: the slot holds a finished handle.
    EXPECT_FALSE(tf()._coChangePosition.IsRunning());

    // A negative duration acts like zero, but only once the delay has passed. Half a second is 30
    // frames, so nothing has changed after 29, and after 31 the scale is set in one step.
    tf().ChangeLocalScale("B", "linear", 0.5f, -1.0f);
    engine().RunFrames(29);
    EXPECT_EQ(target().localScale(), Vector3(1.0f, 1.0f, 1.0f));
    engine().RunFrames(2);
    EXPECT_EQ(target().localScale(), Vector3(1.0f, 3.0f, 1.0f));
}

TEST_F(SimpleTransformerTest, ADelayWaitsAtLeastOneFrame) {
    // The delay is far shorter than a frame, yet one whole tick passes without movement. That tick
    // does not count towards the duration: 30 further frames reach exactly half way.
    tf().ChangePosition("A", "linear", 0.001f, 1.0f);
    EXPECT_EQ(target().position(), Vector3::zero());
    engine().Tick();
    EXPECT_EQ(target().position(), Vector3::zero());
    engine().RunFrames(30);
    ExpectNear(target().position(), {5.0f, 0.0f, 0.0f});
}

TEST_F(SimpleTransformerTest, TheFirstMarkerWithAKeyWins) {
    // Of the two markers with this key the first listed, at (10, 0, 0), is taken.
    // SimpleTransformer2 takes the last.
    tf().ChangePositionImmediate("A");
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SimpleTransformerTest, AMarkerThatMovesLaterIsNotFollowed) {
    tf().ChangePosition("B", "linear", 0.0f, 0.5f);
    // The marker is moved after the call but before any frame, so the end must have been copied
    // when the move was requested.
    Find("PoseB").transform().set_position({0.0f, 50.0f, 0.0f});
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(SimpleTransformerTest, FailedChecksLogOneErrorAndLeaveTheRunningMove) {
    tf().ChangePosition("A", "linear", 0.0f, 1.0f);
    LogRecorder log;
    // This fails on the same channel as the running move. The keys have to be checked before the
    // slot is cleared, or a mistyped key would halt a good move.
    tf().ChangePosition("Z", "linear", 0.0f, 1.0f);
    tf().ChangeLocalScale("B", "missing", 0.0f, 1.0f);
    tf().ChangeRotationImmediate("Z");
    ASSERT_EQ(log.messages().size(), 3u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleTF.SimpleTransformer.ChangePosition] 해당 키의 정보를 찾을 수 없습니다. key: Z");
    EXPECT_EQ(
        log.messages()[1].text,
        "[SimpleTF.SimpleTransformer.ChangeLocalScale] 해당 키의 커브를 찾을 수 없습니다. key: missing");
    EXPECT_EQ(
        log.messages()[2].text,
        "[SimpleTF.SimpleTransformer.ChangeRotationImmediate] 해당 키의 정보를 찾을 수 없습니다. key: Z");
    EXPECT_EQ(log.count(platform::LogType::Error), 3);
    EXPECT_TRUE(tf()._coChangePosition.IsRunning());
    // Runs the first move to its end, which shows that it kept its course and not only its handle.
    engine().RunFrames(61);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SimpleTransformerTest, WithoutATargetNothingMoves) {
    // Only the transformer's own reference is cleared. The helper target() looks the object up by
    // name and still works for the final check.
    tf()._target = nullptr;
    LogRecorder log;
    tf().ChangePosition("A", "linear", 0.0f, 1.0f);
    tf().ChangeLocalPositionImmediate("A");
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleTF.SimpleTransformer.ChangePosition] 타겟이 지정되지 않았습니다.");
    EXPECT_EQ(log.messages()[1].text,
              "[SimpleTF.SimpleTransformer.ChangeLocalPositionImmediate] 타겟이 지정되지 않았습니다.");
    EXPECT_EQ(target().position(), Vector3::zero());
}

TEST_F(SimpleTransformerTest, ATargetDestroyedMidMoveIsLeftAlone) {
    tf().ChangePosition("A", "linear", 0.0f, 1.0f);
    platform::Object::Destroy(&Find("Target"));
    // Longer than the full second of the move, so the routine must have ended. Only the slot is
    // checked, because the target can no longer be looked up.
    engine().RunFrames(70);
    EXPECT_FALSE(tf()._coChangePosition.IsRunning());
}

TEST_F(SimpleTransformerTest, AnimationEventsReachTheImmediateJumpsByName) {
    // The method is called by its name as text, so renaming it or dropping its registration breaks
    // such events without a compile error.
    ASSERT_TRUE(platform::TypeRegistry::Invoke(tf(), "ChangePositionImmediate", "B"));
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
}

}  // namespace
}  // namespace Orrivane::Util::SimpleTF
