/*
 * Checks the icon above the avatar: it starts hidden, grows in when set, and follows the avatar
 * while shown. The tests drive it by frames and read its scale and position.
 */
#include "game/interface/hud/CanvasSetCam.h"

#include <gtest/gtest.h>

#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::PlayerIconType;

class CanvasSetCamTest : public testing_support::AvatarTest {
protected:
    float IconScale() { return icon().iconImg->transform().localScale().x; }
};

// Scale is 0 at once, between 0 and 1 after 15 frames, and settled at 1 after 45.
TEST_F(CanvasSetCamTest, TheIconStartsHiddenAndPopsInOverHalfASecond) {
    EXPECT_FALSE(IconShown());
    icon().SetIcon(PlayerIconType::Max);
    EXPECT_TRUE(IconShown());
    EXPECT_FLOAT_EQ(IconScale(), 0.0f);
    EXPECT_EQ(icon().iconImg->sprite(), icon().max_icon);
    engine().RunFrames(15);
    EXPECT_GT(IconScale(), 0.0f);
    EXPECT_LT(IconScale(), 1.0f);
    engine().RunFrames(30);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
}

TEST_F(CanvasSetCamTest, ASecondSetIconRestartsThePopInFromNothing) {
    icon().SetIcon(PlayerIconType::Max);
    engine().RunFrames(20);
    ASSERT_GT(IconScale(), 0.0f);
    // Set again in mid-growth; the scale must drop to 0 before another frame runs.
    icon().SetIcon(PlayerIconType::Max);
    EXPECT_FLOAT_EQ(IconScale(), 0.0f);
}

TEST_F(CanvasSetCamTest, TheShownIconFollowsTheAvatar) {
    const platform::Vector3 offset = icon().disToTarget;
    icon().SetIcon(PlayerIconType::Happy);
    avatar().transform().set_position({4, 0, 7});
    engine().RunFrames(2);
    EXPECT_EQ(icon().transform().position(), platform::Vector3(4, 0, 7) + offset);

    // Hiding stops the following, so the icon keeps the place it had for (4, 0, 7).
    icon().IconOnOff(false);
    avatar().transform().set_position({-3, 0, 0});
    engine().RunFrames(2);
    EXPECT_EQ(icon().transform().position(), platform::Vector3(4, 0, 7) + offset) << "a hidden icon stays";
}

}  // namespace
