/*
 * Checks the three-dimensional vector against the engine conventions it follows: left-handed axes,
 * angles in degrees, approximate equality and zero results for degenerate input. Table-driven
 * tests feed each case to a static method and trace its inputs, so a failure names the vectors
 * involved. The stepping and damping tests instead run frame loops and assert a property on each
 * step, because a correct end point alone would not reveal an overshoot on the way. Near allows
 * for rounding in computed results.
 */
#include "platform/runtime/maths/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "platform/runtime/maths/Quaternion.h"
#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;

TEST(Vector3Test, NormalizedIsZeroBelowTheEngineEpsilon) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, 0.0f, -7.0f}, {0.0f, 0.0f, -1.0f}},
        {{1e-6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{9e-6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},    // length below 1e-5
        {{5e-6f, 5e-6f, 5e-6f}, {0.0f, 0.0f, 0.0f}},  // 8.7e-6 in all
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},    // just above: a proper unit vector
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.v));
        EXPECT_TRUE(Near(c.v.normalized(), c.expected));
        // Normalize works in place and has to agree with normalized(), including the zero result
        // for short vectors.
        Vector3 inPlace = c.v;
        inPlace.Normalize();
        EXPECT_TRUE(Near(inPlace, c.expected));
    }
}

TEST(Vector3Test, EqualityIsApproximateAsTheEngine) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(a == (Vector3{1.0f, 2.0f, 3.0f + 9e-6f}));  // squared distance 8.1e-11 < 1e-10
    // The difference squared is 4e-10, above the 1e-10 limit.
    EXPECT_FALSE(a == (Vector3{1.0f, 2.0f, 3.0f + 2e-5f}));
    // Differences add up over the components: 2.5e-11 twice gives 5e-11, still under the limit.
    EXPECT_TRUE(a == (Vector3{1.0f + 5e-6f, 2.0f + 5e-6f, 3.0f}));
    EXPECT_TRUE(a != (Vector3{1.0f, 2.0f, 3.1f}));
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Swapping the operands flips the sign, so argument order matters wherever a cross product
    // gives a normal.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3Test, AngleIsUnsignedDegreesAndZeroForZeroVectors) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // Lengths must not influence the angle, hence the scaled forward vector and the pair with
    // lengths 1000 and 0.001. In the 120 degree case the dot product is -1 and the lengths are 1
    // and 2, so the cosine is -0.5.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::left(), 90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f},
        {Vector3::forward(), Vector3::forward() * 5.0f, 0.0f},
        {{1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 45.0f},
        {{1.0f, 0.0f, 0.0f}, {-1.0f, 1.7320508f, 0.0f}, 120.0f},
        {{1000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.001f}, 90.0f},
        {Vector3::zero(), Vector3::forward(), 0.0f},
        {{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, 0.0f},  // below the engine's 1e-15 product cut-off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.from) + " to " + platform::mathtest::Show(c.to));
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f);
        EXPECT_NEAR(Vector3::Angle(c.to, c.from), c.degrees, 1e-3f);
    }
}

TEST(Vector3Test, SignedAngleIsPositiveClockwiseSeenFromTheAxis) {
    struct Case {
        Vector3 from, to, axis;
        float degrees;
    };
    // The axis only decides the sign; the size is the full angle between the vectors. That is why
    // the last case expects Angle itself, about 78.9 degrees, and not the 45 degrees its direction
    // would have when flattened onto the ground plane.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90.0f},
        {Vector3::forward(), Vector3::right(), Vector3::down(), -90.0f},
        {Vector3::right(), Vector3::forward(), Vector3::up(), -90.0f},
        {Vector3::up(), Vector3::forward(), Vector3::right(), 90.0f},
        {Vector3::right(), Vector3::up(), Vector3::forward(), 90.0f},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180.0f},  // cross is zero: Sign(0) = +1
        {Vector3::forward(),
         {1.0f, 5.0f, 1.0f},
         Vector3::up(),
         Vector3::Angle(Vector3::forward(), {1, 5, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.from) + " to " + platform::mathtest::Show(c.to));
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-3f);
    }
}

TEST(Vector3Test, SignedAngleAgreesWithEulerRotationAboutUp) {
    // Runs from -175 to 175 and so leaves out the half turn, where the cross product is nearly
    // zero and rounding would pick the sign. It ties SignedAngle to Quaternion::Euler: a positive
    // yaw must turn forward towards right in both.
    for (float yaw = -175.0f; yaw < 180.0f; yaw += 12.5f) {
        SCOPED_TRACE(yaw);
        const Vector3 turned = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward();
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), turned, Vector3::up()), yaw, 1e-3f);
    }
}

TEST(Vector3Test, MoveTowardsNeverOvershoots) {
    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    };
    const Case cases[] = {
        {Vector3::zero(), {1.0f, 0.0f, 0.0f}, 2.0f, {1.0f, 0.0f, 0.0f}},
        {Vector3::zero(), {1.0f, 0.0f, 0.0f}, 1.0f, {1.0f, 0.0f, 0.0f}},
        {Vector3::zero(), {3.0f, 4.0f, 0.0f}, 2.5f, {1.5f, 2.0f, 0.0f}},
        {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.5f, {1.0f, 1.0f, 1.0f}},
        {Vector3::zero(), {0.0f, 0.0f, 2.0f}, -1.0f, {0.0f, 0.0f, -1.0f}},  // a negative step moves away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.current) + " to " + platform::mathtest::Show(c.target));
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
    }

    const Vector3 target{3.0f, -2.0f, 7.5f};
    Vector3 position = Vector3::zero();
    int steps = 0;
    // Compares the components exactly because operator== accepts nearby points and could end the
    // loop early. The loop finishes only if MoveTowards returns the target itself once it is
    // within reach.
    while (position.x != target.x || position.y != target.y || position.z != target.z) {
        const Vector3 next = Vector3::MoveTowards(position, target, 0.3f);
        ASSERT_LE(Vector3::Distance(position, next), 0.3f + 1e-5f);
        ASSERT_LE(Vector3::Distance(next, target), Vector3::Distance(position, target));
        position = next;
        // Stops the test if the position never lands exactly on the target, instead of looping
        // forever.
        ASSERT_LT(++steps, 100);
    }
    // The distance is about 8.32, and 8.32 / 0.3 is about 27.7, so 27 full steps and a shorter
    // last one make 28.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(Vector3::Distance(Vector3::zero(), target) / 0.3f)));
}

TEST(Vector3Test, ProjectionsSplitAVectorAndTolerateZeroNormals) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Near(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), {0.0f, 2.0f, 0.0f}));
    // The normal need not have unit length: the dot product 3 is divided by the squared length 2,
    // giving 1.5 on both axes.
    EXPECT_TRUE(Near(Vector3::Project(v, {1.0f, 1.0f, 0.0f}), {1.5f, 1.5f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up() * 5.0f), {1.0f, 0.0f, 3.0f}));
    // A zero normal defines no plane, so the vector comes back unchanged, matching the zero that
    // Project returns for it.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::zero()), v));

    const Vector3 normal{0.3f, -1.2f, 2.0f};
    const Vector3 along = Vector3::Project(v, normal);
    const Vector3 across = Vector3::ProjectOnPlane(v, normal);
    // The two projections are complementary: their sum restores the vector, and the part in the
    // plane has no component along the normal.
    EXPECT_TRUE(Near(along + across, v));
    EXPECT_NEAR(Vector3::Dot(across, normal), 0.0f, 1e-5f);
    // The looser tolerance is needed because the arc cosine is very steep near 0 degrees and
    // magnifies tiny rounding errors. The dot product of v and the normal is 3.9, so the
    // projection points the same way as the normal and not opposite.
    EXPECT_NEAR(Vector3::Angle(along, normal), 0.0f, 1e-2f);
}

TEST(Vector3Test, ReflectMirrorsTheNormalComponent) {
    EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::Reflect({0.0f, 0.0f, 2.0f}, Vector3::back()), {0.0f, 0.0f, -2.0f}));
    // A vector lying in the mirror plane has no component along the normal and stays as it is.
    EXPECT_TRUE(Near(Vector3::Reflect({3.0f, 0.0f, 1.0f}, Vector3::up()), {3.0f, 0.0f, 1.0f}));
}

TEST(Vector3Test, ClampMagnitudeShortensOnlyLongVectors) {
    // Length 5 is cut to 2, a factor of 0.4 on each component, so the direction is kept.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.0f), {1.2f, 1.6f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.3f, 0.4f, 0.0f}, 2.0f), {0.3f, 0.4f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 0.0f, -9.0f}, 0.0f), Vector3::zero()));
}

TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0.0f, 10.0f, -2.0f};
    const Vector3 b{4.0f, 0.0f, 2.0f};
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), {1.0f, 7.5f, -1.0f}));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2.0f), b));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a));
    // Twice the way from a to b: 0 + 2 * 4 = 8, 10 - 2 * 10 = -10 and -2 + 2 * 4 = 6.
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), {8.0f, -10.0f, 6.0f}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, -0.5f), {-2.0f, 15.0f, -4.0f}));
}

TEST(Vector3Test, SmoothDampReachesTheTargetWithoutOvershooting) {
    const Vector3 target{5.0f, -3.0f, 8.0f};
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    // Progress is measured as the distance along the straight line from start to target, which
    // reduces the three components to one number that must grow without passing the end.
    const Vector3 direction = (target - position).normalized();
    float previousAlong = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 previous = position;
        // The velocity is passed back in on every frame; it carries the motion from one step to
        // the next.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 10.0f, 1.0f / 60.0f);
        const float along = Vector3::Dot(position, direction);
        ASSERT_GE(along, previousAlong - 1e-5f) << "moved back at frame " << frame;
        ASSERT_LE(along, Vector3::Dot(target, direction) + 1e-4f) << "overshot at frame " << frame;
        // The speed limit of 10 units a second allows about 0.167 units in a frame of 1/60 second.
        // The factor 1.001 leaves room for rounding.
        ASSERT_LE(Vector3::Distance(previous, position), 10.0f / 60.0f * 1.001f)
            << "too fast at frame " << frame;
        previousAlong = along;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(Vector3Test, MinMaxScaleAndDistanceWorkPerComponent) {
    const Vector3 a{1.0f, -5.0f, 3.0f};
    const Vector3 b{-2.0f, 4.0f, 3.0f};
    EXPECT_TRUE(Near(Vector3::Min(a, b), {-2.0f, -5.0f, 3.0f}));
    EXPECT_TRUE(Near(Vector3::Max(a, b), {1.0f, 4.0f, 3.0f}));
    EXPECT_TRUE(Near(Vector3::Scale(a, b), {-2.0f, -20.0f, 9.0f}));
    // The components differ by 3, 9 and 0, so the squares add up to 9 + 81.
    EXPECT_FLOAT_EQ(Vector3::Distance(a, b), std::sqrt(9.0f + 81.0f));
    Vector3 scaled = a;
    // The member Scale overwrites its own vector, whereas the static one above returns a new one.
    scaled.Scale(b);
    EXPECT_TRUE(Near(scaled, {-2.0f, -20.0f, 9.0f}));
}

TEST(Vector3Test, OperatorsAndIndexing) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    // Traced through: (2, 3, 4), then (4, 6, 8), then (4, 4, 8), and finally (1, 1, 2).
    v += {1.0f, 1.0f, 1.0f};
    v *= 2.0f;
    v -= {0.0f, 2.0f, 0.0f};
    v /= 4.0f;
    EXPECT_TRUE(Near(v, {1.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(Near(-v * 2.0f, {-2.0f, -2.0f, -4.0f}));
    EXPECT_TRUE(Near(0.5f * v, {0.5f, 0.5f, 1.0f}));
    v[2] = 9.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[2], 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // The cast selects the read-only index operator, which has to check its range too, including
    // negative indices.
    EXPECT_THROW(static_cast<const Vector3&>(v)[-1], std::out_of_range);
}

TEST(Vector3Test, ConvertsToAndFromVector2InTheXYPlane) {
    const Vector3 fromV2(Vector2{1.5f, -2.0f});
    EXPECT_TRUE(Near(fromV2, {1.5f, -2.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::FromVector2({4.0f, 5.0f}), {4.0f, 5.0f, 0.0f}));
    const Vector2 dropped = static_cast<Vector2>(Vector3{7.0f, 8.0f, 9.0f});
    EXPECT_TRUE(Near(dropped, {7.0f, 8.0f}));
    EXPECT_TRUE(Near(Vector3::ToVector2({7.0f, 8.0f, 9.0f}), {7.0f, 8.0f}));
}

TEST(Vector3Test, ToStringUsesTwoDecimalsAsTheEngine) {
    EXPECT_EQ((Vector3{1.0f, 2.5f, -3.0f}).ToString(), "(1.00, 2.50, -3.00)");
    // The third decimal is rounded, not cut off: 0.126 prints as 0.13.
    EXPECT_EQ((Vector3{0.126f, 0.0f, 100.0f}).ToString(), "(0.13, 0.00, 100.00)");
}

}  // namespace
}  // namespace platform
