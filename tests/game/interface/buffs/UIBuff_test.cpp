/*
 * Pins the text that a buff row shows for its remaining seconds.
 */
#include "game/interface/buffs/UIBuff.h"

#include <gtest/gtest.h>

namespace {

using TALMERIX::Component::UI::UIBuff;

TEST(UIBuffFormatTest, MinutesAfterWholeHoursAndTruncatedSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // 3725 s is 1 h 2 min 5 s and shows 02:05; negative time shows as zero.
    for (const Case c : {Case{3725.0f, "02:05"}, Case{59.9f, "00:59"}, Case{-3.0f, "00:00"},
                         Case{0.0f, "00:00"}, Case{29.98f, "00:29"}, Case{600.0f, "10:00"}}) {
        EXPECT_EQ(UIBuff::FormatTime(c.seconds), c.shown) << c.seconds;
    }
}

}  // namespace
