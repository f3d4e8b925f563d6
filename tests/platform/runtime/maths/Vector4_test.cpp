/*
 * Checks Vector4 normalisation, conversion, projection, stepping, interpolation, equality and
 * indexing against values worked out by hand. Results that may carry rounding go through the
 * shared Near helper, while components set directly are compared exactly. The tests share no
 * state, so they can run in any order.
 */
#include "platform/runtime/maths/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;

TEST(Vector4Test, NormalizedIsZeroBelowTheEngineEpsilon) {
    EXPECT_TRUE(Near((Vector4{1.0f, 1.0f, 1.0f, 1.0f}).normalized(), {0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near((Vector4{4e-6f, 4e-6f, 4e-6f, 4e-6f}).normalized(), Vector4::zero()));  // 8e-6 long
    // Short, but still scaled to a unit vector, so the cutoff has to lie between 8e-6 and 3e-5.
    EXPECT_TRUE(Near((Vector4{0.0f, 0.0f, 0.0f, 3e-5f}).normalized(), {0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(Vector4Test, ConvertsToAndFromVector3WithWZero) {
    const Vector4 fromV3(Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(Near(fromV3, {1.0f, 2.0f, 3.0f, 0.0f}));
    const Vector4 point(Vector3{1.0f, 2.0f, 3.0f}, 1.0f);
    EXPECT_EQ(point.w, 1.0f);
    EXPECT_TRUE(
        platform::mathtest::Near(static_cast<Vector3>(Vector4{5.0f, 6.0f, 7.0f, 8.0f}), {5.0f, 6.0f, 7.0f}));
    EXPECT_TRUE(
        platform::mathtest::Near(static_cast<Vector2>(Vector4{5.0f, 6.0f, 7.0f, 8.0f}), {5.0f, 6.0f}));
    EXPECT_TRUE(Near(Vector4(Vector2{1.0f, 2.0f}), {1.0f, 2.0f, 0.0f, 0.0f}));
}

TEST(Vector4Test, ProjectMoveTowardsAndLerp) {
    // The dot product is 8 and the second vector's squared length is 4, so that vector is scaled
    // by 2.
    EXPECT_TRUE(
        Near(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, {0.0f, 0.0f, 0.0f, 2.0f}), {0.0f, 0.0f, 0.0f, 4.0f}));
    // The target is 5 away, so a step of 2.5 goes halfway; the step of 6 below would overshoot and
    // must stop at the target.
    EXPECT_TRUE(Near(Vector4::MoveTowards(Vector4::zero(), {0.0f, 3.0f, 0.0f, 4.0f}, 2.5f),
                     {0.0f, 1.5f, 0.0f, 2.0f}));
    EXPECT_TRUE(Near(Vector4::MoveTowards(Vector4::zero(), {0.0f, 3.0f, 0.0f, 4.0f}, 6.0f),
                     {0.0f, 3.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(Near(Vector4::Lerp(Vector4::zero(), Vector4::one(), 3.0f), Vector4::one()));
    EXPECT_TRUE(Near(Vector4::LerpUnclamped(Vector4::zero(), Vector4::one(), 3.0f), Vector4::one() * 3.0f));
}

TEST(Vector4Test, EqualityIsApproximateAndIndexingChecksRange) {
    // A gap of 9e-6 still counts as equal and 2e-5 does not, so == cannot show that two vectors
    // are identical.
    EXPECT_TRUE(Vector4::one() == (Vector4{1.0f, 1.0f, 1.0f, 1.0f + 9e-6f}));
    EXPECT_TRUE(Vector4::one() != (Vector4{1.0f, 1.0f, 1.0f, 1.0f + 2e-5f}));
    Vector4 v = Vector4::one();
    v[3] = 5.0f;
    EXPECT_EQ(v.w, 5.0f);
    EXPECT_THROW(v[4], std::out_of_range);
}

}  // namespace
}  // namespace platform
