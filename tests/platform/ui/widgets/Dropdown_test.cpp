/*
 * Drives a dropdown by click, by value and by clearing its list, and checks that its caption and
 * its value listener stay in step with the chosen option.
 */
#include "platform/ui/widgets/Dropdown.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Dropdown;

class DropdownTest : public testing_support::UiFixture {};

TEST_F(DropdownTest, AClickOpensTheListAndAChoiceShowsOnTheCaption) {
    auto* dropdown = Add<Dropdown>("Language", canvas(), {0, 0}, {300, 60});
    auto* caption =
        Widget("Label", dropdown->gameObject(), {0, 0}, {300, 60}).AddComponent<platform::TextMeshProUGUI>();
    dropdown->set_captionText(caption);
    dropdown->AddOptions({"English", "한국어", "日本語"});
    std::vector<int> heard;
    dropdown->onValueChanged().AddListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(caption->text(), "English");

    Click(Screen({0, 0}));
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->set_value(2);
    EXPECT_EQ(caption->text(), "日本語");
    // Three options make 2 the last index, so 9 leaves the value at 2. Nothing changes, and the
    // listener hears no second 2.
    dropdown->set_value(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

}  // namespace
