/*
 * Clicks a toggle twice and then sets it silently, checking its state, the visibility of its check
 * graphic and what its listener hears.
 */
#include "platform/ui/widgets/Toggle.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Toggle;

class ToggleTest : public testing_support::UiFixture {};

TEST_F(ToggleTest, AClickFlipsItShowsTheCheckAndTellsTheListeners) {
    auto* toggle = Add<Toggle>("Sound", canvas(), {0, 0}, {100, 100});
    auto* check = Widget("Check", toggle->gameObject(), {0, 0}, {50, 50}).AddComponent<platform::Image>();
    toggle->set_graphic(check);
    std::vector<bool> heard;
    toggle->onValueChanged().AddListener([&](bool on) { heard.push_back(on); });

    Click(Screen({0, 0}));
    // A new toggle starts on, so the first click turns it off and the first value heard is false.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Click(Screen({0, 0}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // This third change leaves no entry in the list below.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
