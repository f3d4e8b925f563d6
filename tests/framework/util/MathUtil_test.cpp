/*
 * Pins the numeric results of the static MathUtil helpers, above all for inputs where plain C++
 * arithmetic would round, divide by zero or overflow. The tests share no mutable state and can run
 * in any order. DivRem hands its remainder back through a reference, so a check on r or d belongs
 * to the DivRem call just before it.
 */
#include "framework/util/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orrivane::Util {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

TEST(MathUtilTest, ScalarHelpers) {
    EXPECT_TRUE(MathUtil::IsOdd(-3));
    EXPECT_FALSE(MathUtil::IsOdd(0));
    EXPECT_TRUE(MathUtil::IsOdd(std::uint64_t{7}));
    // The bounds are reversed here and the lower one wins: 5 is below 10, so the answer is 10
    // although that exceeds the upper bound 0.
    EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0), 10);
    // The sum is truncated, not the step: 10 - 2.5 = 7.5 gives 7, whereas cutting -2.5 to -2 first
    // would give 8.
    EXPECT_EQ(MathUtil::Lerp(std::int64_t{10}, std::int64_t{0}, 0.25), 7);
    EXPECT_DOUBLE_EQ(MathUtil::Repeat(-1.0, 3.0), 2.0);
    EXPECT_DOUBLE_EQ(MathUtil::PingPong(4.0, 3.0), 2.0);
    EXPECT_EQ(MathUtil::Repeat(7, 3, true), 1);
    EXPECT_EQ(MathUtil::Repeat(7, 3, false), 1);
    EXPECT_EQ(MathUtil::PowInt(26, 0), 1);
    EXPECT_EQ(MathUtil::PowInt(26, 2), 676);
    EXPECT_EQ(MathUtil::PowInt(2, -1), 1);
}

TEST(MathUtilTest, DivRemOfIntegersAndFloats) {
    int r = 0;
    EXPECT_EQ(MathUtil::DivRem(7, 0, r), 0);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(MathUtil::DivRem(-7, 2, r), -3);
    EXPECT_EQ(r, -1);
    double d = 0;
    // The floating-point overload floors where the integer one truncates: -3.5 becomes -4, which
    // leaves -7 - (-8) = 1.
    EXPECT_EQ(MathUtil::DivRem(-7.0, 2.0, d), -4.0);
    EXPECT_EQ(d, 1.0);
}

// Where C++ arithmetic is undefined the helpers answer the wrapped or saturated value.
TEST(MathUtilTest, OverflowingIntegerResultsAreDefined) {
    int r = 1;
    EXPECT_EQ(MathUtil::DivRem(kMin, -1, r), kMin);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(MathUtil::PowInt(2, 31), kMin);
    // 3^21 less twice 2^32 is 1870418611, the low 32 bits of the product.
    EXPECT_EQ(MathUtil::PowInt(3, 21), static_cast<int>(10460353203LL % 4294967296LL));
    EXPECT_EQ(MathUtil::PowInt(-1, kMax), -1);
    // b - a wraps to -1, so the sum falls below the range and saturates.
    EXPECT_EQ(MathUtil::Lerp(kMin, kMax, 1.0), kMin);
    EXPECT_EQ(MathUtil::Lerp(kMax, 0, 1.0f), 0);
    EXPECT_EQ(MathUtil::Lerp(0, 10, std::nan("")), 0);
    EXPECT_EQ(MathUtil::Repeat(5, 0, false), 0);
    EXPECT_EQ(MathUtil::WrapAdd(kMax, 1), kMin);
}

TEST(MathUtilTest, PercentBetweenTwoValues) {
    // With equal ends the percentage is a step: 0 below the shared value, 1 from that value on.
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 1), 0.0f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 2), 1.0f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(10, 0, 0), 1.0f);
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 5, 1, 3), 2.0f);
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 20, 1, 3), 3.0f);
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, -5, 1, 3), 1.0f);
}

TEST(MathUtilTest, QuadraticBezierIsNotLimited) {
    const platform::Vector3 start(0, 0, 0), middle(1, 2, 0), end(2, 0, 0);
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 0.5f), platform::Vector3(1, 1, 0));
    // At t = 2 the weights are 1, -4 and 4, so the point is -4 * (1, 2) + 4 * (2, 0) = (4, -8).
    EXPECT_EQ(MathUtil::Calc_Bezier(start, middle, end, 2.0f), platform::Vector3(4, -8, 0));
    EXPECT_FLOAT_EQ(MathUtil::SqrDistance(start, end), 4.0f);
}

}  // namespace
}  // namespace Orrivane::Util
