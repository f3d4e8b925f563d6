/*
 * Checks helpers for tolerant parsing, delimited lists, shuffling, range-tested reads and
 * get-or-create on dictionaries. Parsers answer a bad text with a fallback value instead of an
 * error, and list converters build on the same rule. Shuffles given a seed must repeat exactly and
 * leave the shared random generator as it was. Collections are passed by pointer where a null one
 * has a defined answer.
 */
#include "framework/util/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace Orrivane::Util {
namespace {

using CE = CollectionExtensions;

struct IntCase {
    const char* text;
    std::optional<int> parsed;  // nullopt: the fallback
};

// Outer white space and one sign are allowed; a point, a thousands comma, a hex prefix or an inner
// space is not. Range counts as well: 2147483648 is one past the largest int and gives the
// fallback, while -2147483648 is still the smallest int.
TEST(CollectionExtensionsTest, IntValueFollowsTheIntegerRule) {
    const IntCase cases[] = {
        {"", std::nullopt},
        {"null", std::nullopt},
        {" 42 ", 42},
        {"+7", 7},
        {"-0", 0},
        {"4.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"\t12\r\n", 12},
        {"12\0", 12},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const IntCase& c : cases) {
        // No row parses to -99, so getting it shows that the fallback was used.
        EXPECT_EQ(CE::IntValue(c.text, -99), c.parsed.value_or(-99)) << "'" << c.text << "'";
    }
}

// Each text sits on a limit of its type or one step past it. A value outside gives the fallback
// and never wraps: "-1" as unsigned is 5 here, not 4294967295.
TEST(CollectionExtensionsTest, IntegerWidthsHaveTheirOwnRanges) {
    EXPECT_EQ(CE::UintValue("-1", 5u), 5u);
    EXPECT_EQ(CE::UintValue("4294967295"), 4294967295u);
    EXPECT_EQ(CE::ByteValue("256", 1), 1);
    EXPECT_EQ(CE::SbyteValue("-128"), -128);
    EXPECT_EQ(CE::ShortValue("32768", 3), 3);
    EXPECT_EQ(CE::UshortValue("65535"), 65535);
    EXPECT_EQ(CE::LongValue("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CE::UlongValue("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
}

// Float and double need separate columns because they part at the extremes. 1e39 is too large for
// a float but fits a double. 1e-50 is too small for a float and becomes 0, which counts as parsed,
// not as a failure.
struct FloatCase {
    const char* text;
    std::optional<double> asFloat;   // nullopt: the fallback
    std::optional<double> asDouble;  // nullopt: the fallback
};

// A comma is refused both as decimal mark and as thousands mark, so "1,5" is not misread as 15.
TEST(CollectionExtensionsTest, FloatAndDoubleValueFollowTheEnUsFloatRule) {
    const FloatCase cases[] = {
        {"1.5", 1.5, 1.5},
        {"1,5", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"1e3", 1000.0, 1000.0},
        {".5", 0.5, 0.5},
        {"5.", 5.0, 5.0},
        {" -2.25 ", -2.25, -2.25},
        {"1e39", std::nullopt, 1e39},
        {"1e400", std::nullopt, std::nullopt},
        {"1e-50", 0.0, 1e-50},
        {"null", std::nullopt, std::nullopt},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(CE::FloatValue(c.text, -9.0f), static_cast<float>(c.asFloat.value_or(-9.0))) << c.text;
        EXPECT_EQ(CE::DoubleValue(c.text, -9.0), c.asDouble.value_or(-9.0)) << c.text;
    }
    // Infinity and NaN are accepted by name, with outer spaces allowed. NaN must keep its letter
    // case: "nan" falls back to 3.0.
    EXPECT_EQ(CE::FloatValue("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(CE::FloatValue(" -Infinity "), -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(CE::DoubleValue("NaN")));
    EXPECT_EQ(CE::DoubleValue("nan", 3.0), 3.0);
}

// Letter case and outer spaces do not matter, but digits and words such as yes are no bools.
// Refused texts are tried with both fallbacks, since with one alone a parsed value could pass for
// the fallback.
TEST(CollectionExtensionsTest, BoolValueAcceptsOnlyTrueAndFalse) {
    EXPECT_TRUE(CE::BoolValue("TRUE"));
    EXPECT_FALSE(CE::BoolValue("  false  ", true));
    // The explicit length 6 keeps the trailing NUL in the string. It is ignored like outer space,
    // so the result is false and not the fallback true.
    EXPECT_FALSE(CE::BoolValue(std::string("False\0", 6), true));
    for (const char* text : {"1", "0", "yes", "on", "", "null", "tru e"}) {
        EXPECT_TRUE(CE::BoolValue(text, true)) << text;
        EXPECT_FALSE(CE::BoolValue(text, false)) << text;
    }
}

// Only the exact text "null" counts as empty; another letter case or a leading space makes it
// ordinary text. For lists, a null pointer and an empty list count alike.
TEST(CollectionExtensionsTest, NullOrEmptyCountsTheNullTextOnly) {
    EXPECT_TRUE(CE::IsNullOrEmpty(""));
    EXPECT_TRUE(CE::IsNullOrEmpty("null"));
    EXPECT_FALSE(CE::IsNullOrEmpty("Null"));
    EXPECT_FALSE(CE::IsNullOrEmpty(" null"));
    EXPECT_FALSE(CE::IsNullOrEmpty(" "));
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(CE::IsNullOrEmpty(none));
    EXPECT_TRUE(CE::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CE::IsNullOrEmpty(&one));
}

TEST(CollectionExtensionsTest, ListConvertersSkipEmptyAndNullParts) {
    // Empty and null parts vanish, but a part that fails to parse stays as 0. Five parts give
    // three numbers, so positions in the result need not match positions in the text.
    EXPECT_EQ(CE::ToIntList("1,,2,null,x"), (std::vector<int>{1, 2, 0}));
    // String lists differ: an empty part between separators is kept.
    EXPECT_EQ(CE::ToStringList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(CE::ToStringList("null").empty());
    // A NUL separator gives an empty list instead of one unsplit part.
    EXPECT_TRUE(CE::ToStringList("a,b", '\0').empty());
    EXPECT_TRUE(CE::ToIntList("1,2", '\0').empty());
    EXPECT_EQ(CE::ToIntList("1;2", ';'), (std::vector<int>{1, 2}));
    // With the default comma the whole text is a single part, which is no number and so becomes 0.
    EXPECT_EQ(CE::ToIntList("1;2"), (std::vector<int>{0}));
    EXPECT_EQ(CE::ToFloatList(" 1.5, 2"), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(CE::ToBoolList("true, FALSE ,1"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(CE::ToUintList("-1,3"), (std::vector<std::uint32_t>{0, 3}));
    // Empty parts are skipped before the caller's converter runs, so no length 0 appears between 2
    // and 1.
    const auto lengths = CE::ToList<std::size_t>("ab,,c", [](std::string_view part) { return part.size(); });
    EXPECT_EQ(lengths, (std::vector<std::size_t>{2, 1}));
}

// Two items always change places, and with an odd count the last item never moves: 1, 2, 3 becomes
// 2, 1, 3 for every seed. A uniform shuffle would sometimes leave two items in place and fail
// here.
TEST(CollectionExtensionsTest, HalfSwapShuffleKeepsItsBias) {
    for (int seed = 0; seed < 20; ++seed) {
        std::array<int, 2> two{1, 2};
        CE::Shuffle(std::span<int>(two), seed);
        EXPECT_EQ(two, (std::array<int, 2>{2, 1}));
        std::array<int, 3> three{1, 2, 3};
        CE::Shuffle(std::span<int>(three), seed);
        EXPECT_EQ(three, (std::array<int, 3>{2, 1, 3}));
        std::vector<int> odd(9);
        std::iota(odd.begin(), odd.end(), 0);
        CE::ShuffleIntList(odd);
        EXPECT_EQ(odd.back(), 8);
    }
}

TEST(CollectionExtensionsTest, SeededShufflesRepeatAndLeaveTheGlobalGeneratorAlone) {
    platform::Random::Shared().InitState(1234);
    const platform::RandomState before = platform::Random::Shared().state();
    std::vector<int> a(16), b(16), c(16), d(16);
    for (auto* list : {&a, &b, &c, &d}) {
        std::iota(list->begin(), list->end(), 0);
    }
    CE::Shuffle(std::span<int>(a), 7);
    CE::Shuffle(std::span<int>(b), 7);
    CE::FisherYatesShuffle(std::span<int>(c), 7);
    CE::FisherYatesShuffle(std::span<int>(d), 7);
    EXPECT_EQ(a, b);
    EXPECT_EQ(c, d);
    // The same seed must give different orders for the two algorithms, so one cannot quietly stand
    // in for the other.
    EXPECT_NE(a, c);
    // Sorting back to 0 to 15 shows that the shuffle only moves items and neither loses nor
    // doubles one.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(16);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    EXPECT_EQ(platform::Random::Shared().state(), before);
}

// With fewer than two items there is nothing to swap, and no random number may be used up either.
// These calls pass no seed, so the shared generator is the one to watch.
TEST(CollectionExtensionsTest, ShortListsAreLeftAlone) {
    platform::Random::Shared().InitState(5);
    const platform::RandomState before = platform::Random::Shared().state();
    std::vector<std::string> one{"only"};
    CE::ShuffleStringList(one);
    std::vector<int> none;
    CE::FisherYatesShuffle(std::span<int>(none));
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    EXPECT_EQ(platform::Random::Shared().state(), before);
}

TEST(CollectionExtensionsTest, RangeTestsAndSafeReads) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> list{10, 20};
    // A null list is neither within nor out of range, so the two tests are not each other's
    // negation; callers cannot swap one for a negated other.
    EXPECT_FALSE(CE::IsWithinRange(none, 0));
    EXPECT_FALSE(CE::IsOutOfRange(none, 0));
    EXPECT_TRUE(CE::IsWithinRange(&list, 1));
    EXPECT_TRUE(CE::IsOutOfRange(&list, 2));
    EXPECT_TRUE(CE::IsOutOfRange(&list, -1));
    int value = 5;
    EXPECT_FALSE(CE::TryGetValue(none, 0, value));
    // A failed read resets the output to 0 instead of leaving the earlier 5.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(CE::TryGetValue(&list, 1, value));
    EXPECT_EQ(value, 20);
}

TEST(CollectionExtensionsTest, GetOrNewMakesOneValuePerKey) {
    std::map<std::string, std::vector<int>>* none = nullptr;
    EXPECT_EQ(CE::GetOrNew(none, "a"), nullptr);
    std::map<std::string, std::vector<int>> dictionary;
    std::vector<int>* first = CE::GetOrNew(&dictionary, "a");
    first->push_back(1);
    // std::map keeps its elements in place when others are added, so the returned pointer can be
    // held and compared.
    EXPECT_EQ(CE::GetOrNew(&dictionary, "a"), first);
    EXPECT_EQ(dictionary.size(), 1u);
    std::vector<int>* array = CE::GetOrNewArray(&dictionary, "b", 3);
    EXPECT_EQ(*array, (std::vector<int>{0, 0, 0}));
    // The length counts only when the array is created; key "a" already holds one item and keeps
    // it.
    EXPECT_EQ(CE::GetOrNewArray(&dictionary, "a", 3)->size(), 1u);
}

}  // namespace
}  // namespace Orrivane::Util
