/*
 * Checks that splitting keeps empty parts, so the result has one part more than there are
 * separators: "_a__b_" holds four and gives five.
 */
#include "platform/runtime/text/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Text;
using ::testing::ElementsAre;

TEST(TextSplit, EverySeparatorCutsAndEmptyPartsAreKept) {
    EXPECT_THAT(Text::Split("KidsRide01_Lv1", '_'), ElementsAre("KidsRide01", "Lv1"));
    EXPECT_THAT(Text::Split("_a__b_", '_'), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Text::Split("whole", '_'), ElementsAre("whole"));
    EXPECT_THAT(Text::Split("", '_'), ElementsAre(""));
}

}  // namespace
