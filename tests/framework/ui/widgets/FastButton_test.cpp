/*
 * Presses a button that fires on pointer-down and checks the two waits that limit it: one after
 * its start and one after a press that fired. Time is counted in frames at 60 a second.
 */
#include "framework/ui/widgets/FastButton.h"

#include <gtest/gtest.h>

#include "platform/core/input/Input.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI {
namespace {

class FastButtonTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        button = Add<FastButton>("BTN_Fast", canvas(), {0, 0}, {200, 200});
        button->onClick().AddListener([this] { ++fired; });
    }
    // A press at the button, held for one frame: it fires as the pointer goes down.
    void Press() {
        platform::Input::PointerDown(Screen({0, 0}));
        engine().Tick();
        platform::Input::PointerUp(Screen({0, 0}));
        engine().Tick();
    }
    FastButton* button = nullptr;
    int fired = 0;
};

TEST_F(FastButtonTest, APressWithinHalfASecondOfTheStartIsIgnored) {
    // Sixteen frames are about 0.27 s, still inside the first half second; the 36 used elsewhere
    // are 0.6 s.
    engine().RunFrames(16);
    Press();
    EXPECT_EQ(fired, 0);
}

TEST_F(FastButtonTest, ThreePressesWithinFourTenthsOfASecondFireOnce) {
    engine().RunFrames(36);
    Press();
    EXPECT_EQ(fired, 1);
    // Press takes two frames, so the downs fall 10 and 20 frames after the first, at most 0.33 s.
    engine().RunFrames(8);
    Press();
    engine().RunFrames(8);
    Press();
    EXPECT_EQ(fired, 1);
    // This down comes 32 frames (0.53 s) after the one that fired but 12 after the last ignored
    // one, so ignored presses do not extend the wait.
    engine().RunFrames(10);
    Press();
    EXPECT_EQ(fired, 2);
}

TEST_F(FastButtonTest, ItFiresOnThePressAndNotOnTheClick) {
    engine().RunFrames(36);
    platform::Input::PointerDown(Screen({0, 0}));
    engine().Tick();
    EXPECT_EQ(fired, 1);
    platform::Input::PointerUp(Screen({0, 0}));
    engine().Tick();
    EXPECT_EQ(fired, 1);
    button->set_interactable(false);
    // Waiting out both limits leaves the interactable flag as the one reason for silence.
    engine().RunFrames(36);
    Press();
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Orrivane::UI
