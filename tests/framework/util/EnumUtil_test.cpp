/*
 * Checks random draws of enum members, with and without values to leave out. The candidates come
 * from the EnumMembers function beside each sample enum, not from a numeric range. Draws use the
 * shared random generator, so the fixture seeds it to make each run alike. When no member can be
 * drawn, the result is the zero value and an error is logged.
 */
#include "framework/util/EnumUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "tests/support/CoreFixture.h"

namespace Orrivane::Util::EnumUtilSamples {

// The values start at 1, so the zero returned on failure can never be mistaken for a member. The
// samples live in a named namespace because their full type names appear in the expected log
// texts, and EnumMembers stands beside its enum so that argument-dependent lookup can find it.
enum class Fruit : int { Apple = 1, Pear = 2, Plum = 3 };
constexpr auto EnumMembers(Fruit) {
    return std::to_array<platform::EnumMember<Fruit>>(
        {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}});
}

enum class Single : int { Only = 4 };
constexpr auto EnumMembers(Single) {
    return std::to_array<platform::EnumMember<Single>>({{Single::Only, "Only"}});
}

enum class Hollow : int {};
constexpr auto EnumMembers(Hollow) {
    // std::to_array cannot build an array without elements, so the empty list is written out as a
    // std::array of size 0.
    return std::array<platform::EnumMember<Hollow>, 0>{};
}

}  // namespace Orrivane::Util::EnumUtilSamples

namespace Orrivane::Util {
namespace {

using EnumUtilSamples::Fruit;
using EnumUtilSamples::Hollow;
using EnumUtilSamples::Single;

class EnumUtilTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        platform::Random::Shared().InitState(7);
    }
    static std::string NoValueError(const char* type) {
        return std::string("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: ") + type;
    }
};

// With three members, the chance of 200 fair draws missing one is practically zero, and the fixed
// seed keeps the outcome the same on each run.
TEST_F(EnumUtilTest, DrawsEveryMember) {
    std::set<Fruit> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(EnumUtil::GetRandomValue<Fruit>());
    }
    EXPECT_EQ(seen, (std::set<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
}

TEST_F(EnumUtilTest, AnEnumWithoutMembersLogsAndGivesZero) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(EnumUtil::GetRandomValue<Hollow>(), Hollow{});
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, NoValueError("Orrivane::Util::EnumUtilSamples::Hollow"));
    EXPECT_EQ(log.messages()[0].type, platform::LogType::Error);
}

TEST_F(EnumUtilTest, IgnoringTheOnlyMemberGivesUpAfterTwentyDraws) {
    const platform::RandomState before = platform::Random::Shared().state();
    platform::testing::LogRecorder log;
    // Single{} is 0 while the only member is 4, so this result can come only from giving up. The
    // log text is the same as for an enum with no members at all.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Single::Only), Single{});
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, NoValueError("Orrivane::Util::EnumUtilSamples::Single"));
    // Twenty draws advanced the global generator twenty times.
    platform::Random replay(0);
    // The copied state replaces the seed of 0, so the replay starts exactly where the draws began.
    replay.set_state(before);
    for (int i = 0; i < 20; ++i) {
        replay.Range(0, 1);
    }
    // The next numbers match only if both generators have advanced equally; a different number of
    // draws would put them out of step.
    EXPECT_EQ(platform::Random::Shared().Range(0, 1000), replay.Range(0, 1000));
}

TEST_F(EnumUtilTest, IgnoredValuesAreNeverDrawn) {
    // Leaving out two of the three members makes Pear the only permitted result.
    const std::vector<Fruit> ignored = {Fruit::Apple, Fruit::Plum};
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(EnumUtil::GetRandomValueWithIgnoreValue(Fruit::Pear), Fruit::Pear);
        EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Fruit>(ignored), Fruit::Pear);
    }
}

// With the same seed, both functions must give the same sequence. An extra draw for the empty list
// would shift the values after it.
TEST_F(EnumUtilTest, AnEmptyIgnoreListDrawsAsThePlainDraw) {
    platform::Random::Shared().InitState(11);
    std::vector<Fruit> plain;
    for (int i = 0; i < 10; ++i) {
        plain.push_back(EnumUtil::GetRandomValue<Fruit>());
    }
    platform::Random::Shared().InitState(11);
    for (const Fruit expected : plain) {
        EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Fruit>({}), expected);
    }
}

}  // namespace
}  // namespace Orrivane::Util
