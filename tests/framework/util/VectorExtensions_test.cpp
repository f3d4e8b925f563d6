/*
 * Pins down per-component vector arithmetic where plain C++ operators would be undefined or
 * surprising, then curve evaluation outside the usual 0 to 1 range. Integer operations get defined
 * results, while float operations keep infinities and NaN.
 */
#include "framework/util/VectorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orrivane::Util {
namespace {

using VE = VectorExtensions;
using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using platform::Vector3Int;
using platform::Vector4;

TEST(VectorExtensionsTest, IntegerDivisionByZeroIsDefined) {
    // A zero divisor gives quotient 0 and leaves the dividend as remainder, here 8.
    EXPECT_EQ(VE::Divide(Vector2Int(7, 8), Vector2Int(2, 0)), Vector2Int(3, 0));
    EXPECT_EQ(VE::Remainder(Vector2Int(7, 8), Vector2Int(2, 0)), Vector2Int(1, 8));
    Vector3Int rest;
    const int min = std::numeric_limits<int>::min();
    // Dividing the smallest int by -1 overflows in plain C++; here it stays at min with remainder
    // 0. -7 / 2 truncates to -3, rest -1.
    EXPECT_EQ(VE::DivRem(Vector3Int(-7, min, 5), Vector3Int(2, -1, 0), rest), Vector3Int(-3, min, 0));
    EXPECT_EQ(rest, Vector3Int(-1, 0, 5));
}

TEST(VectorExtensionsTest, FloatComponentOperations) {
    EXPECT_EQ(VE::Multiply(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    const Vector3 divided = VE::Divide(Vector3(1, -1, 0), Vector3(0, 0, 0));
    EXPECT_TRUE(std::isinf(divided.x) && divided.x > 0);
    EXPECT_TRUE(std::isinf(divided.y) && divided.y < 0);
    EXPECT_TRUE(std::isnan(divided.z));
    // The remainder takes the sign of the dividend.
    EXPECT_EQ(VE::Remainder(Vector2(-7, 7), Vector2(2, -2)), Vector2(-1, 1));
    EXPECT_FLOAT_EQ(VE::SqrDistance(Vector4(1, 1, 1, 1), Vector4(0, 0, 0, 0)), 4.0f);
    // In x the lower bound 10 exceeds the upper bound 0, and the lower one wins.
    EXPECT_EQ(VE::Clamp(Vector3(5, -5, 0.5f), Vector3(10, 0, 0), Vector3(0, 1, 1)), Vector3(10, 0, 0.5f));
    EXPECT_EQ(VE::Clamp01(Vector2(2, -1)), Vector2(1, 0));
    // The factor 2 is held to 1, so the end point comes back.
    EXPECT_EQ(VE::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6));
}

TEST(VectorExtensionsTest, BezierPointsAreNotLimited) {
    const Vector2 p0(0, 0), p1(0, 2), p2(2, 2), p3(2, 0);
    EXPECT_EQ(VE::CalcBezier(p0, p1, p2, 0.5f), Vector2(0.5f, 1.5f));
    EXPECT_EQ(VE::CalcBezier(p0, p1, p2, p3, 0.5f), Vector2(1.0f, 1.5f));
    EXPECT_EQ(VE::CalcBezier(p0, p1, p2, p3, 1.0f), p3);
    // At t = -1 the weights are 4, -4 and 1: -4 * (0, 2) + (2, 2) = (2, -6).
    EXPECT_EQ(VE::CalcBezier(p0, p1, p2, -1.0f), Vector2(2, -6));
}

}  // namespace
}  // namespace Orrivane::Util
