/*
 * Follows one edit of a text field from the focusing click through typed text and Backspace to
 * Return, checking the field, its label and the end-of-edit listener.
 */
#include "platform/ui/widgets/InputField.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::InputField;

class InputFieldTest : public testing_support::UiFixture {};

TEST_F(InputFieldTest, AClickFocusesItTypedTextArrivesAndReturnEndsTheEdit) {
    auto* field = Add<InputField>("Name", canvas(), {0, 0}, {300, 60});
    auto* label =
        Widget("Text", field->gameObject(), {0, 0}, {300, 60}).AddComponent<platform::TextMeshProUGUI>();
    field->set_textComponent(label);
    field->set_characterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });

    field->ReceiveText("ignored");
    EXPECT_EQ(field->text(), "");
    Click(Screen({0, 0}));
    ASSERT_TRUE(field->isFocused());
    // The limit of 5 counts characters, not bytes: these five take 13 bytes in UTF-8 and still
    // fit, while the "?" after them is dropped.
    field->ReceiveText("파크랜드!");
    EXPECT_EQ(field->text(), "파크랜드!");
    field->ReceiveText("?");
    EXPECT_EQ(field->text(), "파크랜드!");

    platform::Input::SetKey("Backspace", true);
    engine().Tick();
    // Each key gets its own frame, so Backspace has removed the "!" before Return ends the edit
    // with four characters.
    platform::Input::SetKey("Backspace", false);
    platform::Input::SetKey("Return", true);
    engine().Tick();
    EXPECT_EQ(field->text(), "파크랜드");
    EXPECT_EQ(label->text(), "파크랜드");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"파크랜드"}));
}

}  // namespace
