/*
 * Checks that new Guids have the version 4 layout, that text and value convert both ways, and that
 * Parse accepts a single hyphenated shape in either letter case.
 */
#include "platform/runtime/text/Guid.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

namespace platform {
namespace {

TEST(GuidTest, NewGuidsAreVersionFourAndDistinct) {
    const Guid first = Guid::NewGuid();
    const Guid second = Guid::NewGuid();
    EXPECT_NE(first, second);
    const std::string text = first.ToString();
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant bits.
    EXPECT_TRUE(std::regex_match(
        text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << text;
    EXPECT_EQ(Guid::Parse(text), first);
}

TEST(GuidTest, ParsesEitherCaseAndRejectsOtherShapes) {
    const std::optional<Guid> upper = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    ASSERT_TRUE(upper.has_value());
    EXPECT_EQ(upper->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    // Besides the empty text: no hyphens, one digit short, an underscore for the last hyphen, and
    // a final g that is not a hex digit.
    const char* bad[] = {"", "0f8fad5bd9cb469fa16570867728950e", "0f8fad5b-d9cb-469f-a165-70867728950",
                         "0f8fad5b-d9cb-469f-a165_70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950g"};
    for (const char* text : bad) {
        EXPECT_EQ(Guid::Parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace platform
