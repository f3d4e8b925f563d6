// The play tests press buttons as a player does, with a finger at the button's place on the screen: a
// button they cannot reach there is refused, not pressed behind the window that covers it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/objects/Ref.h"

#include "platform/ui/widgets/Button.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/ScreenTap.h"

namespace {

using platform::Button;

class ScreenTap : public testing_support::UiFixture {
public:
    // A button on the main canvas at `position`, counting its clicks in `clicks`.
    Button* Counted(const std::string& name, platform::Vector2 position, int& clicks) {
        Button* button = Add<Button>(name, canvas(), position, {200, 100});
        button->onClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
    // A window on a canvas drawn over the main one, covering `position`.
    void CoverWith(const std::string& name, platform::Vector2 position) {
        platform::Canvas* over = MakeCanvas("Over", 5);
        Add<platform::Image>(name, over->gameObject(), position, {400, 400});
    }
};

TEST_F(ScreenTap, AButtonInTheOpenIsTappedAtItsMiddle) {
    int clicks = 0;
    Button* button = Counted("Go", {100, -200}, clicks);
    engine().Tick();

    EXPECT_EQ(testing_support::ScreenPoint(*button), Screen({100, -200}));
    EXPECT_EQ(testing_support::WhyNotTappable(*button), "");
    EXPECT_TRUE(testing_support::TapButton(engine(), *button));
    EXPECT_EQ(clicks, 1);
}

// What keeps a finger off a button, and what the player is told.
struct Blocked {
    const char* name;
    void (*block)(ScreenTap& test, Button& button);
    const char* told;
};

class ScreenTapBlocked : public ScreenTap, public testing::WithParamInterface<Blocked> {};

TEST_P(ScreenTapBlocked, AButtonAFingerCannotReachIsNotPressed) {
    int clicks = 0;
    Button* button = Counted("Go", {0, 0}, clicks);
    GetParam().block(*this, *button);
    engine().Tick();

    EXPECT_EQ(testing_support::WhyNotTappable(*button), GetParam().told);
    EXPECT_FALSE(testing_support::TapButton(engine(), *button));
    EXPECT_FALSE(testing_support::TapButtonWhenReady(engine(), *button, 30));
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ScreenTapBlocked,
    testing::Values(Blocked{"CoveredByAWindow",
                            [](ScreenTap& test, Button&) {
                                test.CoverWith("Popup", {0, 0});
                            },
                            "Go at (540, 960) lies under Popup"},
                    Blocked{"NotInteractable",
                            [](ScreenTap&, Button& button) { button.set_interactable(false); },
                            "Go does not take taps"},
                    Blocked{"Hidden",
                            [](ScreenTap&, Button& button) { button.gameObject().SetActive(false); },
                            "Go is hidden"}),
    [](const testing::TestParamInfo<Blocked>& info) { return std::string(info.param.name); });

// Two windows ask at once and one lies over the other's button: the player closes the one in front first,
// then the other.
TEST_F(ScreenTap, OfTwoWindowsTheOneInFrontIsTappedFirst) {
    int behindClicks = 0;
    int frontClicks = 0;
    Button* behind = Counted("Behind", {0, 0}, behindClicks);
    platform::Canvas* over = MakeCanvas("Over", 5);
    Button* front = Add<Button>("Front", over->gameObject(), {0, 300}, {200, 100});
    front->onClick().AddListener([&frontClicks, over] {
        ++frontClicks;
        over->gameObject().SetActive(false);
    });
    Add<platform::Image>("Shade", over->gameObject(), {0, 0}, {400, 400});
    engine().Tick();

    EXPECT_EQ(testing_support::FirstToTap({behind, nullptr, front}), front);
    EXPECT_TRUE(testing_support::TapButton(engine(), *front));
    EXPECT_EQ(testing_support::FirstToTap({behind, nullptr}), behind);
    EXPECT_TRUE(testing_support::TapButton(engine(), *behind));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(behindClicks, 1);
    EXPECT_EQ(testing_support::FirstToTap({nullptr}), nullptr);
}

// A popup whose button comes on a moment after it opens is tapped once it does.
TEST_F(ScreenTap, TheFingerWaitsForAButtonThatComesOn) {
    int clicks = 0;
    Button* button = Counted("Go", {0, 0}, clicks);
    button->set_interactable(false);
    engine().Tick();
    const platform::Ref<Button> held(button);
    engine().AddStep(platform::EnginePhase::Input, [held, frames = 0]() mutable {
        if (++frames == 10 && held) {
            held->set_interactable(true);
        }
    });

    EXPECT_TRUE(testing_support::TapButtonWhenReady(engine(), *button, 60));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
