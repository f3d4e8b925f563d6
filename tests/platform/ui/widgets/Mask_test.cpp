/*
 * Checks that a button inside a masked viewport takes clicks where the mask shows it and none
 * where it is cut off, first with one mask component and then with another.
 */
#include "platform/ui/widgets/Mask.h"

#include <gtest/gtest.h>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class MaskTest : public testing_support::UiFixture {};

TEST_F(MaskTest, AnItemScrolledOutOfAMaskTakesNoClick) {
    platform::GameObject& viewport = Widget("Viewport", canvas(), {0, 0}, {200, 200});
    viewport.AddComponent<platform::Image>();
    viewport.AddComponent<platform::Mask>();
    int clicks = 0;
    // The viewport covers y -100 to 100 and the item 50 to 150, so y 130 hits the hidden half and
    // y 80 the visible one.
    auto* item = Add<platform::Button>("Item", viewport, {0, 100}, {100, 100});
    item->onClick().AddListener([&] { ++clicks; });

    Click(Screen({0, 130}));  // on the item, outside the mask
    EXPECT_EQ(clicks, 0);
    Click(Screen({0, 80}));
    EXPECT_EQ(clicks, 1);

    viewport.GetComponent<platform::Mask>()->set_enabled(false);
    viewport.AddComponent<platform::RectMask2D>();
    Click(Screen({0, 130}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
