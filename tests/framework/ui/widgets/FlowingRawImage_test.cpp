/*
 * Checks that a component scrolls a raw image by shifting its UV rectangle over time, and that it
 * does nothing when no image is assigned.
 */
#include "framework/ui/widgets/FlowingRawImage.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI::Util {
namespace {

class FlowingRawImageTest : public testing_support::UiKitFixture {};

TEST_F(FlowingRawImageTest, TheTextureScrollsAtItsSpeed) {
    platform::GameObject& band = Widget("Band", canvas(), {0, 0}, {400, 100});
    auto* image = band.AddComponent<platform::RawImage>();
    image->set_uvRect(platform::Rect(0.5f, 0.5f, 2.0f, 1.0f));
    auto* flow = band.AddComponent<FlowingRawImage>();
    flow->_rawImage = image;
    // Sixty frames are one second, so the untouched default speeds move x by -0.1 and y by +0.1,
    // while the width keeps its tiling of 2.
    engine().RunFrames(60);
    EXPECT_NEAR(image->uvRect().x, 0.4f, 1e-4f);
    EXPECT_NEAR(image->uvRect().y, 0.6f, 1e-4f);
    EXPECT_EQ(image->uvRect().width, 2.0f);
}

TEST_F(FlowingRawImageTest, WithoutAnImageNothingHappens) {
    auto* flow = Widget("Empty", canvas(), {0, 0}, {100, 100}).AddComponent<FlowingRawImage>();
    engine().RunFrames(5);
    EXPECT_FALSE(flow->_rawImage);
}

}  // namespace
}  // namespace Orrivane::UI::Util
