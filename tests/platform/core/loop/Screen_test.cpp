/*
 * Checks that setting a resolution discards the safe area set before it.
 */
#include "platform/core/loop/Screen.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;
using platform::Screen;

TEST(ScreenTest, ANewResolutionResetsTheSafeAreaToTheWholeScreen) {
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    Screen::SetSafeArea(Rect(0.0f, 102.0f, 1080.0f, 1698.0f));
    // yMax is the bottom offset plus the height: 102 + 1698 = 1800.
    EXPECT_EQ(Screen::safeArea().yMax(), 1800.0f);
    Screen::SetResolution(1170, 2532);
    EXPECT_EQ(Screen::safeArea(), Rect(0.0f, 0.0f, 1170.0f, 2532.0f));
    Screen::SetResolution(1080, 1920);
}

}  // namespace
