/*
 * Checks the two-dimensional vector: normalising, angles, stepping towards a target, reflection,
 * component-wise arithmetic and damping. Most results go through Near, because the arithmetic
 * rounds. Equality has its own test, since the operator itself accepts small differences and so
 * can't prove that two vectors are identical bit for bit.
 */
#include "platform/runtime/maths/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;

TEST(Vector2Test, NormalizedIsZeroBelowTheEngineEpsilon) {
    struct Case {
        Vector2 v, expected;
    };
    // The cut-off applies to the length of the whole vector, not to single components. Below it
    // the result is zero rather than a direction made of rounding noise.
    const Case cases[] = {
        {{3.0f, -4.0f}, {0.6f, -0.8f}}, {{9e-6f, 0.0f}, {0.0f, 0.0f}},
        {{6e-6f, 6e-6f}, {0.0f, 0.0f}},  // 8.5e-6 long
        {{0.0f, 2e-5f}, {0.0f, 1.0f}},  {{0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.v));
        EXPECT_TRUE(Near(c.v.normalized(), c.expected));
    }
}

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise) {
    struct Case {
        Vector2 from, to;
        float degrees;
    };
    const Case cases[] = {
        {Vector2::right(), Vector2::up(), 90.0f},    {Vector2::up(), Vector2::right(), -90.0f},
        {Vector2::right(), Vector2::left(), 180.0f},  // cross is zero: Sign(0) = +1
        {Vector2::right(), {1.0f, -1.0f}, -45.0f},   {{2.0f, 2.0f}, {-3.0f, 3.0f}, 90.0f},
        {Vector2::zero(), Vector2::up(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::mathtest::Show(c.from) + " to " + platform::mathtest::Show(c.to));
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.degrees, 1e-3f);
        // Angle drops the sign, so it must equal the absolute value of the signed result.
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.degrees), 1e-3f);
    }
}

TEST(Vector2Test, MoveTowardsNeverOvershoots) {
    EXPECT_TRUE(Near(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 10.0f), {3.0f, 4.0f}));
    // The target is 5 away, so a step of 2.5 covers half of each component.
    EXPECT_TRUE(Near(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 2.5f), {1.5f, 2.0f}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({1.0f, 1.0f}, {1.0f, 1.0f}, 1.0f), {1.0f, 1.0f}));
}

TEST(Vector2Test, ReflectPerpendicularAndClampMagnitude) {
    EXPECT_TRUE(Near(Vector2::Reflect({1.0f, -1.0f}, Vector2::up()), {1.0f, 1.0f}));
    EXPECT_TRUE(Near(Vector2::Perpendicular({2.0f, 1.0f}), {-1.0f, 2.0f}));
    // Perpendicular turns a quarter counter-clockwise, which is the positive direction for
    // SignedAngle.
    EXPECT_NEAR(Vector2::SignedAngle({2.0f, 1.0f}, Vector2::Perpendicular({2.0f, 1.0f})), 90.0f, 1e-3f);
    // Length 10 is scaled by 5 / 10; the next vector has length 1 and passes unchanged.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), {3.0f, 4.0f}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({0.6f, 0.8f}, 5.0f), {0.6f, 0.8f}));
}

TEST(Vector2Test, MultiplyAndDivideAreComponentWise) {
    EXPECT_TRUE(Near(Vector2{2.0f, 3.0f} * Vector2{4.0f, -1.0f}, {8.0f, -3.0f}));
    EXPECT_TRUE(Near(Vector2{2.0f, 3.0f} / Vector2{4.0f, -1.0f}, {0.5f, -3.0f}));
    Vector2 v{1.0f, 2.0f};
    v *= Vector2{3.0f, 3.0f};
    v /= 2.0f;
    EXPECT_TRUE(Near(v, {1.5f, 3.0f}));
}

TEST(Vector2Test, EqualityIsApproximate) {
    EXPECT_TRUE((Vector2{1.0f, 1.0f}) == (Vector2{1.0f + 9e-6f, 1.0f}));
    EXPECT_FALSE((Vector2{1.0f, 1.0f}) == (Vector2{1.0f + 2e-5f, 1.0f}));
}

TEST(Vector2Test, LerpClampsAndIndexingThrowsOutOfRange) {
    EXPECT_TRUE(Near(Vector2::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 1.5f), {2.0f, 4.0f}));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped({0.0f, 0.0f}, {2.0f, 4.0f}, 1.5f), {3.0f, 6.0f}));
    Vector2 v{1.0f, 2.0f};
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_THROW(v[2], std::out_of_range);
}

TEST(Vector2Test, SmoothDampArrivesWithoutOvershooting) {
    Vector2 position{0.0f, 0.0f};
    // SmoothDamp reads and updates the velocity, so it must survive from frame to frame. Resetting
    // it inside the loop would make every step start from rest.
    Vector2 velocity{0.0f, 0.0f};
    const Vector2 target{4.0f, -2.0f};
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector2::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // The target lies at positive x and negative y, so overshooting means going above one
        // limit and below the other.
        ASSERT_LE(position.x, target.x + 1e-5f);
        ASSERT_GE(position.y, target.y - 1e-5f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

}  // namespace
}  // namespace platform
