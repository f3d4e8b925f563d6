#include "game/data/tables/KeySet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CSVParse {
namespace {

// Keys the set was told to expect and many more: each is taken once, and a second copy of any of them (in
// another text) is refused, whatever the growth in between.
TEST(KeySetTest, TakesEachKeyOnceWellBeyondTheExpectedCount) {
    std::vector<std::string> keys;
    for (int n = 0; n < 300; ++n) {
        keys.push_back("Ride" + std::to_string(n) + "_Unlock");
    }
    KeySet set(4);
    for (const std::string& key : keys) {
        EXPECT_TRUE(set.Insert(key)) << key;
    }
    for (const std::string& key : keys) {
        const std::string copy = key;
        EXPECT_FALSE(set.Insert(copy)) << key;
    }
    EXPECT_TRUE(set.Insert("Ride300_Unlock"));
    EXPECT_FALSE(set.Insert("Ride300_Unlock"));
}

TEST(KeySetTest, AnEmptyKeyIsAKeyLikeAnyOther) {
    const std::string empty;
    KeySet set(2);
    EXPECT_TRUE(set.Insert("A"));
    EXPECT_TRUE(set.Insert(empty));
    EXPECT_FALSE(set.Insert(std::string_view()));
    EXPECT_FALSE(set.Insert(""));
    EXPECT_TRUE(set.Insert("AA"));
    EXPECT_FALSE(set.Insert("A"));
}

}  // namespace
}  // namespace CSVParse
