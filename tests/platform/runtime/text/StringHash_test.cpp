/*
 * Pins the hash to literal results, because comparing two calls within one run would miss a value
 * that changes between runs.
 */
#include "platform/runtime/text/StringHash.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StringHashTest, IsTheSameOnEveryRun) {
    EXPECT_EQ(StringHash::Of(""), -2128831035);
    EXPECT_EQ(StringHash::Of("a"), -468965076);
    EXPECT_EQ(StringHash::Of("Stage1"), -2001412684);
    EXPECT_NE(StringHash::Of("Stage1"), StringHash::Of("Stage2"));
}

}  // namespace
}  // namespace platform
