/*
 * Exercises Enum<T> on a small enum whose member table is supplied by an EnumMembers overload next
 * to it. The table drives listing, naming and parsing, and its order matters as well as its
 * contents. Parsing is checked in two forms, one taking names alone and one that also takes
 * numbers.
 */
#include "platform/runtime/records/Enum.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Declared out of numeric order, with a negative value and with 2 named twice, so that sorting,
// aliases and sign each affect an expected result.
enum class Sample : int { Zero = 0, Two = 2, One = 1, Negative = -1, Deux = 2 };

// The unnamed parameter carries no data; its type ties this table to Sample by overload.
constexpr auto EnumMembers(Sample) {
    return std::to_array<EnumMember<Sample>>({{Sample::Zero, "Zero"},
                                              {Sample::Two, "Two"},
                                              {Sample::One, "One"},
                                              {Sample::Negative, "Negative"},
                                              {Sample::Deux, "Deux"}});
}

TEST(EnumTest, ListsMembersInDeclarationAndValueOrder) {
    EXPECT_EQ(Enum<Sample>::Count(), 5u);
    EXPECT_EQ(Enum<Sample>::Members()[1].name, "Two");
    // The order is that of unsigned values, so -1 comes last. Two and Deux are both 2 and keep
    // their declaration order.
    EXPECT_EQ(Enum<Sample>::Values(),
              (std::vector<Sample>{Sample::Zero, Sample::One, Sample::Two, Sample::Deux, Sample::Negative}));
    EXPECT_EQ(Enum<Sample>::Names(),
              (std::vector<std::string_view>{"Zero", "One", "Two", "Deux", "Negative"}));
}

TEST(EnumTest, NamesValuesAndNumbersForUnknownValues) {
    // For an aliased value the name declared first wins, so 2 is Two and not Deux.
    EXPECT_EQ(Enum<Sample>::Name(Sample::Two), "Two");
    EXPECT_EQ(Enum<Sample>::Name(static_cast<Sample>(7)), "7");
    EXPECT_TRUE(Enum<Sample>::IsDefined(Sample::Negative));
    EXPECT_FALSE(Enum<Sample>::IsDefined(static_cast<Sample>(7)));
}

TEST(EnumTest, ParsesByExactName) {
    const struct {
        const char* text;
        std::optional<Sample> byName;
        // A number need not belong to a member: "7" yields the undefined value 7, so callers that
        // need a known member must also check IsDefined.
        std::optional<Sample> byNameOrNumber;
    } cases[] = {
        {"Two", Sample::Two, Sample::Two},
        {"two", std::nullopt, std::nullopt},
        {"2", std::nullopt, Sample::Two},
        {"-1", std::nullopt, Sample::Negative},
        {" One", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"7", std::nullopt, static_cast<Sample>(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Enum<Sample>::Parse(c.text), c.byName);
        EXPECT_EQ(Enum<Sample>::ParseNameOrNumber(c.text), c.byNameOrNumber);
    }
}

}  // namespace
}  // namespace platform
