/*
 * Checks how a capsule's centre, height, radius and direction, together with its object's
 * transform, become a world segment with a radius, and that the setters refuse bad values.
 */
#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include "tests/support/PhysicsFixture.h"

namespace {

using platform::CapsuleCollider;
using platform::ColliderShape;
using platform::LogType;
using platform::Quaternion;
using platform::Vector3;

class CapsuleColliderTest : public testing_support::PhysicsFixture {};

TEST_F(CapsuleColliderTest, LiesAlongItsAxisTurnedAndScaledWithItsObject) {
    platform::GameObject& object = Placed("Worker", {1.0f, 0.0f, 0.0f});
    object.transform().set_rotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    object.transform().set_localScale({2.0f, 3.0f, 1.0f});
    auto* capsule = object.AddComponent<CapsuleCollider>();
    capsule->set_center({0.0f, 1.0f, 0.0f});
    capsule->set_height(2.0f);
    capsule->set_radius(0.25f);

    // Local Y turns onto world -X; scaled 3, the capsule is 6 long around the centre at x = -2, with a
    // radius scaled by the larger cross axis (2): 0.5, so its end balls sit 2.5 either side.
    const ColliderShape shape = capsule->WorldShape();
    EXPECT_FLOAT_EQ(shape.radius, 0.5f);
    // The start lies on the negative side of the local axis: from the centre at x = -2 it is 2.5
    // towards +X, because local +Y points to -X.
    EXPECT_EQ(shape.start, Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(shape.end, Vector3(-4.5f, 0.0f, 0.0f));

    // Along local X the length is 0.1 * 2 = 0.2, while the larger cross scale of 3 gives a radius
    // of 0.75. The capsule is shorter than its own diameter, so both ends fall together at the
    // centre.
    capsule->set_direction(0);
    capsule->set_height(0.1f);
    const ColliderShape ball = capsule->WorldShape();
    EXPECT_EQ(ball.start, ball.end);
    EXPECT_FLOAT_EQ(ball.radius, 0.75f);
}

TEST_F(CapsuleColliderTest, BadDimensionsAreReportedAndTheOldOnesKept) {
    auto* capsule = Placed("Worker", Vector3::zero()).AddComponent<CapsuleCollider>();
    platform::testing::LogRecorder log;
    capsule->set_radius(-1.0f);
    // NaN compares false with any number, so a plain test for negative values would let it
    // through.
    capsule->set_height(std::numeric_limits<float>::quiet_NaN());
    capsule->set_direction(3);
    EXPECT_EQ(log.count(LogType::Error), 3);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_EQ(capsule->direction(), 1);
}

}  // namespace
