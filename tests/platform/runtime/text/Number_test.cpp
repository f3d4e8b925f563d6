/*
 * Pins down the text forms of numbers and the rules for reading them back, then rounding and
 * conversion to integers. Formatting and parsing are tested against each other, since a saved
 * value has to return unchanged. Parsers report bad or overflowing text as an empty optional,
 * whereas Saturate clamps to the range of the target type. Most tests walk a local table and trace
 * the current input, so a failure names its case.
 */
#include "platform/runtime/text/Number.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace platform {
namespace {

// One float and its exact saved text; the test uses the text both as expected output and as parser
// input.
struct FloatTextCase {
    float value;
    const char* saved;
};

TEST(NumberTest, FloatsWriteTheSaveFormAndReadBackIdentically) {
    // The texts fit seven significant digits, widened to nine where seven would not read back: a
    // third needs 0.333333343, while 0.1 stays short. 1e7 switches to an exponent, but 16777216
    // needs its extra digits and stays plain. Whole numbers without an exponent gain ".0".
    const FloatTextCase cases[] = {
        {250.0f, "250.0"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.333333343"},
        {1e7f, "1E+07"},
        {123456792.0f, "123456792.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {-2.25f, "-2.25"},
        {1234567.0f, "1234567.0"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-6f, "1.5E-06"},
        {std::numeric_limits<float>::max(), "3.40282347E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {16777216.0f, "16777216.0"},
    };
    for (const FloatTextCase& c : cases) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(Number::ToJsonText(c.value), c.saved);
        const std::optional<float> back = Number::ParseFloat(c.saved);
        ASSERT_TRUE(back.has_value());
        // Compares bits because 0.0f == -0.0f is true, and a lost sign would otherwise go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(c.value));
    }
}

TEST(NumberTest, NonFiniteFloatsWriteTheirSymbolsAndReadBack) {
    EXPECT_EQ(Number::ToJsonText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Number::ToJsonText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(Number::ToJsonText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_TRUE(std::isnan(*Number::ParseFloat(Number::ToString(std::numeric_limits<float>::quiet_NaN()))));
}

TEST(NumberTest, DoublesWriteTheShortestRoundTripText) {
    // Plain notation lasts up to 1e14 and down to 0.0001; 1e15 and 1e-5 take an exponent of at
    // least two digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},      {1.0 / 3.0, "0.3333333333333333"},
        {1e15, "1E+15"},   {1e14, "100000000000000"},
        {5.5, "5.5"},      {-9.0, "-9"},
        {1e-5, "1E-05"},   {0.0001, "0.0001"},
        {1e300, "1E+300"}, {-0.0, "-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Number::ToString(c.value), c.text);
        EXPECT_EQ(*Number::ParseDouble(c.text), c.value);
    }
    // The JSON form adds ".0" to a whole number, but not to one that already has an exponent.
    EXPECT_EQ(Number::ToJsonText(-9.0), "-9.0");
    EXPECT_EQ(Number::ToJsonText(1e15), "1E+15");
}

TEST(NumberTest, IntegersFollowTheInvariantRule) {
    // Surrounding white space and one leading sign are allowed. Group separators, decimal points,
    // exponents and hex prefixes are refused, even where the value would be whole, as in "4.0".
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {" 42 ", 42},
        {"+7", 7},
        {"-0", 0},
        {"\t-5\r\n", -5},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"4.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Number::ParseInteger<int>(c.text), c.value);
    }
    // Trailing NUL characters are ignored. The explicit length keeps them in the string, which
    // would otherwise end after "12".
    EXPECT_EQ(Number::ParseInteger<int>(std::string("12\0\0", 4)), 12);
}

TEST(NumberTest, IntegerRangesDependOnTheType) {
    EXPECT_EQ(Number::ParseInteger<unsigned>("-1"), std::nullopt);
    // A minus sign is accepted for an unsigned type as long as the value is zero.
    EXPECT_EQ(Number::ParseInteger<unsigned>("-0"), 0u);
    EXPECT_EQ(Number::ParseInteger<unsigned>("4294967295"), 4294967295u);
    EXPECT_EQ(Number::ParseInteger<unsigned>("4294967296"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int8_t>("-128"), std::int8_t{-128});
    EXPECT_EQ(Number::ParseInteger<std::int8_t>("128"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("18446744073709551616"), std::nullopt);
}

TEST(NumberTest, IntegerEdgesOfSignsSpacesAndRange) {
    const struct {
        // A std::string and not a char pointer, since some cases contain NUL characters that would
        // cut the text short.
        std::string text;
        std::optional<int> value;
    } cases[] = {
        {"-", std::nullopt},
        {"- 1", std::nullopt},
        {"+ 1", std::nullopt},
        {"1-", std::nullopt},
        {"1+", std::nullopt},
        {"--1", std::nullopt},
        {"++1", std::nullopt},
        {"-+1", std::nullopt},
        {" +0 ", 0},
        {"+0", 0},
        {"\v\f 8 \v\f", 8},
        {std::string("\0"
                     "8",
                     2),
         std::nullopt},
        {std::string("8\0 \0", 4), 8},
        {std::string(" \0", 2), std::nullopt},
        {std::string("\0", 1), std::nullopt},
        {"1\n2", std::nullopt},
        {"0000000000000000000000000042", 42},
        {"-0000000000000000000002147483648", INT_MIN},
        {"-2147483649", std::nullopt},
        {"2147483650", std::nullopt},
        {"21474836470", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"36893488147419103232", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},
        {"/", std::nullopt},
        {":", std::nullopt},
        {"\xB0", std::nullopt},
        {"\xA0"
         "1",
         std::nullopt},
    };
    // The trace takes the std::string itself, so embedded NULs do not shorten what is passed on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Number::ParseInteger<int>(c.text), c.value);
    }
}

TEST(NumberTest, IntegerLimitsOfEveryWidth) {
    EXPECT_EQ(Number::ParseInteger<std::uint8_t>("255"), std::uint8_t{255});
    EXPECT_EQ(Number::ParseInteger<std::uint8_t>("256"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::uint8_t>("-00"), std::uint8_t{0});
    // Leading zeros do not turn this into a zero: its value is -1, which an unsigned type cannot
    // hold.
    EXPECT_EQ(Number::ParseInteger<std::uint8_t>("-01"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int8_t>("127"), std::int8_t{127});
    EXPECT_EQ(Number::ParseInteger<std::int8_t>("-129"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int16_t>("-32768"), std::int16_t{-32768});
    EXPECT_EQ(Number::ParseInteger<std::int16_t>("32768"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int64_t>("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Number::ParseInteger<std::int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int64_t>("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::int64_t>("-0"), std::int64_t{0});
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("-0"), std::uint64_t{0});
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("18446744073709551610"), UINT64_MAX - 5);
    // Has as many digits as UINT64_MAX, so a check on length alone would let it through.
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("99999999999999999999"), std::nullopt);
    // Leading zeros must not count towards any limit on digits.
    EXPECT_EQ(Number::ParseInteger<std::uint64_t>("000000000000000000000018446744073709551615"), UINT64_MAX);
}

TEST(NumberTest, FloatsFollowTheEnUsRule) {
    const float inf = std::numeric_limits<float>::infinity();
    // A digit is needed on at least one side of the point, and an exponent needs digits of its
    // own. Overflow such as 1e39 is refused while underflow such as 1e-50 becomes 0. The symbols
    // are case-sensitive, and NaN may carry a plus but not a minus.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},
        {"1,5", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", 1000.0f},
        {"1E3", 1000.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {" -2.25 ", -2.25f},
        {"+.5e-1", 0.05f},
        {"1e39", std::nullopt},
        {"1e-50", 0.0f},
        {"Infinity", inf},
        {"+Infinity", inf},
        {" -Infinity ", -inf},
        {"-NaN", std::nullopt},
        {"infinity", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"--1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x1p3", std::nullopt},
        {"", std::nullopt},
        {"1 .5", std::nullopt},
        {"3.4028235e38", 3.4028235e38f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Number::ParseFloat(c.text), c.value);
    }
    // NaN cases stay out of the table because EXPECT_EQ would fail on them even when parsing is
    // right.
    EXPECT_TRUE(std::isnan(*Number::ParseFloat(" NaN ")));
    EXPECT_TRUE(std::isnan(*Number::ParseDouble("+NaN")));
}

TEST(NumberTest, DoublesHaveTheirOwnRange) {
    // Too large for a float but well within a double, so the overflow limit follows the target
    // type.
    EXPECT_EQ(Number::ParseDouble("1e39"), 1e39);
    EXPECT_EQ(Number::ParseDouble("1e400"), std::nullopt);
    EXPECT_EQ(Number::ParseDouble("-1e400"), std::nullopt);
    EXPECT_EQ(Number::ParseDouble("1e-400"), 0.0);
    // With only zero digits the result is 0 however large the exponent, so the exponent alone must
    // not decide on overflow.
    EXPECT_EQ(Number::ParseDouble("0.000e999999999999"), 0.0);
    // Leading zeros in the exponent are skipped: this is 1e-400, which underflows to 0, and its
    // positive twin below overflows.
    EXPECT_EQ(Number::ParseDouble("1e-0000000000000400"), 0.0);
    EXPECT_EQ(Number::ParseDouble("1e+0000000000000400"), std::nullopt);
}

TEST(NumberTest, RoundsHalvesToEven) {
    // Each exact half goes to its even neighbour, so -2.5 gives -2 and -3.5 gives -4, while 2.4999
    // is no tie and simply rounds down.
    const double cases[][2] = {{0.5, 0.0},   {1.5, 2.0},    {2.5, 2.0},         {-2.5, -2.0},
                               {-3.5, -4.0}, {2.4999, 2.0}, {6.99 * 100, 699.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(Number::RoundHalfToEven(c[0]), c[1]);
    }
}

TEST(NumberTest, SaturatesConversionsToIntegers) {
    EXPECT_EQ(Number::Saturate<int>(1e10), INT_MAX);
    EXPECT_EQ(Number::Saturate<int>(-1e10), INT_MIN);
    // NaN has no nearest limit and becomes 0.
    EXPECT_EQ(Number::Saturate<int>(std::nan("")), 0);
    // Above INT_MAX by a fraction only; dropping the fraction gives the limit itself. A plain cast
    // of a value whose whole part does not fit would be undefined behaviour.
    EXPECT_EQ(Number::Saturate<int>(2147483647.9), INT_MAX);
    EXPECT_EQ(Number::Saturate<int>(-2147483648.9), INT_MIN);
    // Fractions are cut towards zero, not rounded, which would give -2.
    EXPECT_EQ(Number::Saturate<int>(-1.9), -1);
    EXPECT_EQ(Number::Saturate<std::uint8_t>(300.0), 255);
    EXPECT_EQ(Number::Saturate<std::uint8_t>(-5.0), 0);
    // INT64_MAX is about 9.22e18, so this lies just above the range.
    EXPECT_EQ(Number::Saturate<std::int64_t>(9.3e18), INT64_MAX);
    EXPECT_EQ(Number::Saturate<std::int64_t>(-std::numeric_limits<double>::infinity()), INT64_MIN);
}

}  // namespace
}  // namespace platform
