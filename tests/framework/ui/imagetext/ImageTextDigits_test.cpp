/*
 * Checks how integers and floats are split into character values, by turning the result back into
 * text and comparing it with the expected string.
 */
#include "framework/ui/imagetext/ImageTextDigits.h"

#include <gtest/gtest.h>

#include <string>

namespace Orrivane::UI {
namespace {

// The characters as text: digits, "," and ".".
std::string Text(const std::vector<CharacterType>& characters) {
    std::string text;
    for (const CharacterType c : characters) {
        // Digits are turned into text by adding their enum value to '0', which relies on the
        // values 0 to 9 standing for the digits in order.
        text += c == CharacterType::Comma    ? ','
                : c == CharacterType::Period ? '.'
                                             : static_cast<char>('0' + static_cast<int>(c));
    }
    return text;
}

TEST(ImageTextDigitsTest, IntegersAreTheirDigitsWithCommasBetweenThousands) {
    struct Case {
        std::int64_t value;
        bool comma;
        const char* text;
    };
    // The sign is dropped, so -5 gives "5". 999 and 1000 sit on either side of the first comma.
    // The magnitude of INT64_MIN is one more than INT64_MAX, so it can't be reached by negating
    // within 64 signed bits.
    for (const Case& c : {Case{1234567, true, "1,234,567"}, Case{1234567, false, "1234567"},
                          Case{-5, true, "5"}, Case{0, true, "0"}, Case{999, true, "999"},
                          Case{1000, true, "1,000"}, Case{INT64_MIN, false, "9223372036854775808"}}) {
        EXPECT_EQ(Text(ImageTextDigits::Of(c.value, c.comma)), c.text) << c.value;
    }
}

TEST(ImageTextDigitsTest, FloatsShowTwoFractionDigitsWithCarry) {
    struct Case {
        float value;
        const char* text;
    };
    // 3.05 needs the zero kept in its fraction, and 2.999 rounds to 100 hundredths, which must
    // carry into the whole part.
    for (const Case& c : {Case{3.5f, "3.50"}, Case{3.05f, "3.05"}, Case{2.999f, "3.00"}, Case{-0.25f, "0.25"},
                          Case{1234.5f, "1,234.50"}}) {
        EXPECT_EQ(Text(ImageTextDigits::Of(c.value, true)), c.text) << c.value;
    }
}

}  // namespace
}  // namespace Orrivane::UI
