/*
 * Checks BigInteger on decimal text, arithmetic and conversion to 64 bits. Parse and ToInt64
 * report failure through an empty optional.
 */
#include "platform/runtime/maths/BigInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(BigIntegerTest, DecimalTextRoundTripsBeyondSixtyFourBits) {
    // 10^81 has 82 digits, far past the 19 of the largest int64.
    const std::string huge = "1" + std::string(81, '0');
    const std::optional<BigInteger> value = BigInteger::Parse(huge);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->ToString(), huge);
    EXPECT_EQ(*value, BigInteger::Pow(BigInteger(10), 81));
    // Outer spaces and a leading plus are accepted, and minus zero loses its sign.
    EXPECT_EQ(BigInteger::Parse(" +5 ")->ToString(), "5");
    EXPECT_EQ(BigInteger::Parse("-0")->ToString(), "0");
}

TEST(BigIntegerTest, RejectsTextsThatAreNotIntegers) {
    // Spaces inside a number, as in "1 000", are refused although outer ones are not.
    const char* cases[] = {"", "-", "+", "1.5", "1e3", "12a", "--1", "0x10", "1 000", "+-5", "-+5", "++5"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BigInteger::Parse(text), std::nullopt);
    }
}

TEST(BigIntegerTest, ArithmeticTruncatesAndNeverDividesByZero) {
    const BigInteger big = *BigInteger::Parse("1000000000000000000000000000001");
    EXPECT_EQ((big * 3 - 2).ToString(), "3000000000000000000000000000001");
    // -3.5 is cut towards zero to -3, which leaves -1, since -3 * 2 - 1 = -7. The remainder thus
    // takes the sign of the dividend.
    EXPECT_EQ((BigInteger(-7) / 2).ToString(), "-3");
    EXPECT_EQ((BigInteger(-7) % 2).ToString(), "-1");
    // A zero divisor gives 0 for both quotient and remainder.
    EXPECT_EQ((big / 0).ToString(), "0");
    EXPECT_EQ((big % 0).ToString(), "0");
    EXPECT_EQ((-big).Sign(), -1);
    EXPECT_LT(BigInteger(-1), BigInteger(0));
}

TEST(BigIntegerTest, ConvertsToInt64OnlyWhenItFits) {
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ(BigInteger(INT64_MAX).ToInt64(), INT64_MAX);
    // One step past either end must give no value instead of wrapping to the other end.
    EXPECT_EQ((BigInteger(INT64_MAX) + 1).ToInt64(), std::nullopt);
    EXPECT_EQ((BigInteger(INT64_MIN) - 1).ToInt64(), std::nullopt);
}

}  // namespace
}  // namespace platform
