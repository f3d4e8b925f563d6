/*
 * Drives a NavAgentMotor by hand, without engine or scene, over a floor with a wall across its
 * middle. The fixture builds that mesh anew for each test and hands it to the motor's calls. A
 * trip needs a fixed order: Place stands the motor on the mesh, SetDestination only records a
 * request, ComputePath turns the request into a path, and Step moves along it by one time slice.
 * The tests then check the position, velocity, remaining distance and path status that result, and
 * what is left of them when a request is refused.
 */
#include "platform/nav/NavAgentMotor.h"

#include <gtest/gtest.h>

#include "platform/core/log/Log.h"
#include "platform/nav/NavMesh.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/NavMeshScenes.h"

namespace {

using platform::NavAgentMotor;
using platform::NavAgentSettings;
using platform::NavMeshPathStatus;
using platform::Quaternion;
using platform::Vector3;
using testing_support::NavMeshScenes;

// A fixed step keeps the runs repeatable and lets frame counts be read as time: 600 frames are 10
// seconds of walking.
constexpr float kFrame = 1.0f / 60.0f;

class NavAgentMotorTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mesh_ = NavMeshScenes::Build(NavMeshScenes::FloorWithWall());
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // mesh_ without checking it.
        ASSERT_NE(mesh_, nullptr);
    }

    // Steps until the agent has stood still for a few frames, or `frames` ran; answers the frames taken.
    int Walk(NavAgentMotor& motor, int frames) {
        int still = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Step does not move an agent whose path is still pending, so the path is computed
            // before the step in the same frame.
            motor.ComputePath(*mesh_);
            motor.Step(*mesh_, kFrame);
            // Any movement restarts the count, so only three still frames in a row end the walk.
            // An agent that never moves is still on frames 0, 1 and 2, and the answer is 2.
            still = motor.velocity().sqrMagnitude() == 0.0f ? still + 1 : 0;
            if (still == 3) {
                return frame;
            }
        }
        return frames;
    }

    // Stands the motor at `from` and sends it to `to`.
    void Send(NavAgentMotor& motor, Vector3 from, Vector3 to) {
        // Place has to come first, because SetDestination refuses a motor that stands on no mesh.
        ASSERT_TRUE(motor.Place(mesh_.get(), from));
        ASSERT_TRUE(motor.SetDestination(mesh_.get(), to));
    }

    // Owned by the fixture, so it outlives the motors, which are locals of the test bodies and are
    // given only a raw pointer or reference to it.
    std::unique_ptr<platform::NavMeshData> mesh_;
};

TEST_F(NavAgentMotorTest, ArrivesWithinItsStoppingDistanceAndTheRemainingDistanceFallsToIt) {
    NavAgentMotor motor;
    NavAgentSettings settings;
    settings.stoppingDistance = 1.0f;
    motor.Configure(settings, "walker");
    Send(motor, {-7, 0, 8}, {7, 0, 8});
    motor.ComputePath(*mesh_);
    ASSERT_TRUE(motor.hasPath());
    // The line z = 8 passes clear of the wall, which ends at z = 6, so the path is straight: from
    // x = -7 to x = 7 is 14 m.
    EXPECT_NEAR(motor.remainingDistance(), 14.0f, 0.05f);

    float previous = motor.remainingDistance();
    float fastest = 0.0f;
    // Velocity is zero before the first step, so (frame == 0) adds 1 to let the loop begin; from
    // then on the loop ends as soon as the motor stands still, or after 600 frames.
    for (int frame = 0; frame < 600 && motor.velocity().sqrMagnitude() + (frame == 0) > 0.0f; ++frame) {
        motor.Step(*mesh_, kFrame);
        // The distance may only shrink from frame to frame; the small allowance is for float
        // rounding.
        EXPECT_LE(motor.remainingDistance(), previous + 1e-4f);
        previous = motor.remainingDistance();
        fastest = std::max(fastest, motor.velocity().magnitude());
    }
    EXPECT_NEAR(motor.remainingDistance(), 1.0f, 0.01f);
    EXPECT_NEAR(Vector3::Distance(motor.position(), {7, 0, 8}), 1.0f, 0.02f);
    EXPECT_LE(fastest, settings.speed + 1e-3f);
    // The lower bound shows that the motor really gets up to its set speed on the way; the upper
    // bound alone would also pass for one that crawled.
    EXPECT_GT(fastest, settings.speed - 0.1f);
    // Halting at the stopping distance does not drop the path.
    EXPECT_TRUE(motor.hasPath());
}

TEST_F(NavAgentMotorTest, WalksRoundTheWallToTheDestination) {
    NavAgentMotor motor;
    Send(motor, {-5, 0, 0}, {5, 0, 0});
    float farthestZ = 0.0f;
    for (int frame = 0; frame < 900; ++frame) {
        motor.ComputePath(*mesh_);
        motor.Step(*mesh_, kFrame);
        farthestZ = std::max(farthestZ, std::fabs(motor.position().z));
        // Checked on every frame, because a short cut through the wall would not show in the final
        // position.
        ASSERT_FALSE(std::fabs(motor.position().x) < 1.0f && std::fabs(motor.position().z) < 6.0f);
    }
    EXPECT_GT(farthestZ, 6.0f);
    EXPECT_NEAR(Vector3::Distance(motor.position(), {5, 0, 0}), 0.0f, 0.02f);
    EXPECT_EQ(motor.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_FLOAT_EQ(motor.remainingDistance(), 0.0f);
}

TEST_F(NavAgentMotorTest, APathIsPendingUntilComputed) {
    NavAgentMotor motor;
    Send(motor, {-5, 0, 8}, {5, 0, 8});
    EXPECT_TRUE(motor.pathPending());
    EXPECT_FALSE(motor.hasPath());
    // With the path still pending, a step leaves the agent where it was placed.
    motor.Step(*mesh_, kFrame);
    EXPECT_EQ(motor.position(), Vector3(-5, 0, 8));

    motor.ComputePath(*mesh_);
    EXPECT_FALSE(motor.pathPending());
    EXPECT_TRUE(motor.hasPath());
    EXPECT_NEAR(motor.steeringTarget().x, 5.0f, 0.05f);
}

TEST_F(NavAgentMotorTest, AStoppedAgentHoldsStillAndWalksOnWhenResumed) {
    NavAgentMotor motor;
    Send(motor, {-5, 0, 8}, {5, 0, 8});
    motor.ComputePath(*mesh_);
    // Half a second of walking puts the agent partway along, so the stop below interrupts a real
    // walk.
    Walk(motor, 30);
    motor.set_isStopped(true);
    const Vector3 held = motor.position();
    // Frames 0, 1 and 2 are all still, so Walk answers 2 only if the agent halts at once, without
    // slowing down over further frames.
    EXPECT_EQ(Walk(motor, 60), 2);
    EXPECT_EQ(motor.position(), held);

    motor.set_isStopped(false);
    Walk(motor, 600);
    EXPECT_NEAR(Vector3::Distance(motor.position(), {5, 0, 8}), 0.0f, 0.02f);
}

TEST_F(NavAgentMotorTest, AnAgentOffTheMeshCannotBeSentAnywhere) {
    NavAgentMotor motor;
    EXPECT_FALSE(motor.Place(mesh_.get(), {40, 0, 40}));
    EXPECT_FALSE(motor.isOnNavMesh());
    EXPECT_FALSE(motor.SetDestination(mesh_.get(), {5, 0, 8}));
    EXPECT_FALSE(motor.pathPending());
    EXPECT_EQ(motor.pathStatus(), NavMeshPathStatus::PathInvalid);
}

// A pooled agent is reset and taken off the mesh before it ever stands on one; stood on the mesh later,
// it walks as any other, and after leaving it walks again from where it is put back.
TEST_F(NavAgentMotorTest, AnAgentResetBeforeItEverStoodOnTheMeshWalksOnceStoodOnIt) {
    NavAgentMotor motor;
    // Both calls must be harmless on a motor that has no mesh and no path yet.
    motor.ResetPath();
    motor.Leave();
    EXPECT_FALSE(motor.hasPath());
    EXPECT_FLOAT_EQ(motor.remainingDistance(), 0.0f);

    Send(motor, {-5, 0, 8}, {5, 0, 8});
    Walk(motor, 900);
    EXPECT_NEAR(Vector3::Distance(motor.position(), {5, 0, 8}), 0.0f, 0.02f);

    motor.Leave();
    EXPECT_FALSE(motor.isOnNavMesh());
    Send(motor, {-7, 0, -8}, {7, 0, -8});
    motor.ComputePath(*mesh_);
    EXPECT_NEAR(motor.remainingDistance(), 14.0f, 0.05f);
    Walk(motor, 900);
    EXPECT_NEAR(Vector3::Distance(motor.position(), {7, 0, -8}), 0.0f, 0.02f);
}

TEST_F(NavAgentMotorTest, ADestinationFarFromTheMeshIsRefusedAndTheAgentHalts) {
    NavAgentMotor motor;
    Send(motor, {-5, 0, 8}, {5, 0, 8});
    motor.ComputePath(*mesh_);
    Walk(motor, 20);
    // The point lies 5 m below the floor. The refusal also throws away the path being walked and
    // zeroes the velocity at once, with no Step in between.
    EXPECT_FALSE(motor.SetDestination(mesh_.get(), {5, -5, 8}));
    EXPECT_FALSE(motor.hasPath());
    EXPECT_EQ(motor.velocity(), Vector3::zero());
    EXPECT_EQ(motor.pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavAgentMotorTest, TurnsTowardWhereItWalksAtItsAngularSpeed) {
    NavAgentMotor motor;
    Send(motor, {-5, 0, 8}, {5, 0, 8});
    // A few frames of walking give the motor a direction to turn toward.
    Walk(motor, 10);
    // Walking along +x; facing +z it may turn 120 degrees a second.
    const Quaternion turned = motor.Turn(Quaternion::identity(), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), turned), 60.0f, 0.1f);
    // Two seconds would allow 240 degrees, but the turn ends at the walking direction, 90 degrees
    // away, and does not overshoot.
    EXPECT_NEAR(Quaternion::Angle(motor.Turn(Quaternion::identity(), 2.0f), Quaternion::Euler(0, 90, 0)),
                0.0f, 0.1f);
}

TEST_F(NavAgentMotorTest, BadSettingsAreLoggedAndDefaulted) {
    platform::testing::LogRecorder log;
    NavAgentMotor motor;
    NavAgentSettings settings;
    settings.speed = -2.0f;
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    settings.stoppingDistance = std::nanf("");
    settings.acceleration = 0.5f;
    motor.Configure(settings, "walker");
    EXPECT_FLOAT_EQ(motor.settings().speed, NavAgentSettings{}.speed);
    EXPECT_FLOAT_EQ(motor.settings().stoppingDistance, 0.0f);
    EXPECT_FLOAT_EQ(motor.settings().acceleration, 0.5f);
    // One error for each replaced setting, the speed and the stopping distance; the acceleration
    // of 0.5 is valid and is kept without a message.
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

}  // namespace
