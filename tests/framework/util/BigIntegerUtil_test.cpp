/*
 * Checks the conversion between big integers and short texts of up to three digits with a letter
 * unit, in both directions. Tables pin the written form and the reading rules, and a round trip
 * joins the two. The other tests pin which texts are refused and what gets logged. A refused text
 * reads as 0, the same as a real zero, so the recorded log is what tells them apart.
 */
#include "framework/util/BigIntegerUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CoreFixture.h"

namespace Orrivane::Util {
namespace {

using platform::BigInteger;

class BigIntegerUtilTest : public platform::testing::CoreTest {};

// Each unit step is a factor of 1000, so step n is written as TenTo(3 * n); TenTo(78) is step 26,
// the last single letter.
BigInteger TenTo(unsigned long exponent) {
    return BigInteger::Pow(10, exponent);
}

// Digits past the third are cut, not rounded: 1999 gives 1.99A and 999999 gives 999A. Units count
// like spreadsheet columns, so steps 26, 27, 702 and 703 (Z, AA, ZZ, AAA) cover the places where a
// letter is added.
TEST_F(BigIntegerUtilTest, WritesThreeDigitsAndTheUnit) {
    const struct {
        BigInteger value;
        std::string text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00A"},
        {1999, "1.99A"},
        {10000, "10.0A"},
        {999999, "999A"},
        {1000000, "1.00B"},
        {45600000, "45.6B"},
        {TenTo(78), "1.00Z"},
        {TenTo(81), "1.00AA"},
        {TenTo(84), "1.00AB"},
        {TenTo(3 * 702), "1.00ZZ"},
        {TenTo(3 * 703), "1.00AAA"},
        {-1234, "-1.23A"},
        {-12, "-12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigIntegerUtil::ToUnitString(c.value), c.text) << c.value.ToString();
    }
}

// Without a unit the point is simply dropped, so "1.5" reads as 15, while "1.5A" is 1.5 * 1000 =
// 1500. Empty text is a plain 0.
TEST_F(BigIntegerUtilTest, ReadsUnitTextsBack) {
    const struct {
        const char* text;
        BigInteger value;
    } cases[] = {
        {"1.23A", 1230}, {"12.3A", 12300},      {"123A", 123000}, {".123A", 123},
        {"1A", 1000},    {"1.5", 15},           {"999", 999},     {"1.00B", 1000000},
        {"1.5A", 1500},  {"1.00AA", TenTo(81)}, {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(c.text), c.value) << c.text;
    }
}

// The value is written as 98.7D, where D is 10^12, so reading it back gives 987 followed by eleven
// zeros.
TEST_F(BigIntegerUtilTest, AWrittenValueReadsBackWithItsLowDigitsZeroed) {
    const BigInteger value = BigInteger::Parse("98765432109876").value();
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(BigIntegerUtil::ToUnitString(value)),
              BigInteger::Parse("98700000000000").value());
}

TEST_F(BigIntegerUtilTest, RefusesTextsOutsideTheFormatWithAWarning) {
    // A minus sign is refused here although ToUnitString writes one, so negative values do not
    // make the round trip.
    for (const char* text : {"A1", "1234", "1.5a", "-5", "1 A", "1A1", "1a"}) {
        platform::testing::LogRecorder log;
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), 0) << text;
        ASSERT_EQ(log.messages().size(), 1u) << text;
        EXPECT_EQ(log.messages()[0].text,
                  std::string("[ParseFromDigitString] Is Not Unit String!\n\nValue: ") + text);
        EXPECT_EQ(log.messages()[0].type, platform::LogType::Warning);
    }
}

// ".A" gets past the format check and fails only at the number itself, hence the different
// message.
TEST_F(BigIntegerUtilTest, AUnitWithoutDigitsFailsToParse) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(".A"), 0);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "[ParseFromDigitString] Failed to Parse!\n\nValue: .A");
}

// With A as 1, ALL is 1 * 676 + 12 * 26 + 12 = 1000.
TEST_F(BigIntegerUtilTest, RefusesUnitsBeyondAThousandSteps) {
    // "ALL" is step 1000 and still read; "ALM" (1001) and a long run of Z would build enormous numbers.
    EXPECT_EQ(BigIntegerUtil::ToUnitString(BigIntegerUtil::ParseFromUnitString("1ALL")), "1.00ALL");
    // Recording starts after the accepted text, so the count of 2 belongs to the two refused ones.
    platform::testing::LogRecorder log;
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1ALM"), 0);
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString("1ZZZZZZZZZZZZZZZZZZZZ"), 0);
    EXPECT_EQ(log.count(platform::LogType::Warning), 2);
}

}  // namespace
}  // namespace Orrivane::Util
