#include "platform/ui/layout/Canvas.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Canvas;

class CanvasTest : public testing_support::UiFixture {};

// A widget belongs to the nearest enabled canvas at or above it; a disabled one is passed over, and a
// nested canvas is no root.
TEST_F(CanvasTest, AWidgetBelongsToTheNearestEnabledCanvasAboveIt) {
    platform::GameObject& panel = Widget("Panel", canvas(), {0, 0}, {100, 100});
    auto* nested = panel.AddComponent<Canvas>();
    platform::GameObject& button = Widget("Button", panel, {0, 0}, {10, 10});
    Canvas* root = canvas().GetComponent<Canvas>();
    EXPECT_EQ(Canvas::Of(button), nested);
    EXPECT_EQ(Canvas::Of(panel), nested);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), root);
    nested->set_enabled(false);
    EXPECT_EQ(Canvas::Of(button), root);
    EXPECT_EQ(Canvas::Of(canvas()), root);
}

}  // namespace
