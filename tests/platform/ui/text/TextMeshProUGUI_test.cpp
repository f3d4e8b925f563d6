#include "platform/ui/text/TextMeshProUGUI.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::TextMeshProUGUI;
using platform::Vector2;

class TextMeshProUGUITest : public testing_support::UiFixture {
protected:
    // A 200 x 100 label at the canvas centre, top-left aligned, font size 20 (10 units a character).
    TextMeshProUGUI* Label(const std::string& text) {
        auto* label = Widget("Label", canvas(), {0, 0}, {200, 100}).AddComponent<TextMeshProUGUI>();
        label->set_fontSize(20);
        label->set_text(text);
        return label;
    }
    // The screen point of a character box's centre: column and line from the label's top-left corner.
    static Vector2 At(float column, float line) {
        return Screen({-100 + column * 10 + 5, 50 - line * 24 - 12});
    }
};

TEST_F(TextMeshProUGUITest, ALinkIsFoundUnderTheCharactersItCovers) {
    auto* label = Label("See <link=\"shop\">shop</link> now");
    EXPECT_EQ(label->GetParsedText(), "See shop now");
    EXPECT_EQ(label->FindIntersectingLink(At(5, 0)), 0);
    EXPECT_EQ(label->linkId(0), "shop");
    EXPECT_EQ(label->FindIntersectingLink(At(1, 0)), -1);
    EXPECT_EQ(label->FindIntersectingLink(At(5, 3)), -1);
    EXPECT_EQ(label->linkId(4), "");
}

TEST_F(TextMeshProUGUITest, WordsWrapAtTheRectanglesWidth) {
    auto* label = Label("aaaa bbbb cccc dddd eeee");
    // Twenty characters fit a line: "aaaa bbbb cccc dddd " then "eeee".
    EXPECT_FLOAT_EQ(label->preferredHeight(), 48);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 240);
    label->set_text("<link=x>eeee</link> aaaa bbbb cccc dddd");
    EXPECT_EQ(label->FindIntersectingLink(At(1, 0)), 0);
    label->set_enableWordWrapping(false);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 24);
}

TEST_F(TextMeshProUGUITest, AFontSizeThatIsNotPositiveIsRefused) {
    platform::testing::LogRecorder log;
    auto* label = Label("x");
    label->set_fontSize(-3);
    EXPECT_FLOAT_EQ(label->fontSize(), 20);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

// A price tag over a shop reads white on a dark outline; the scene file gives both.
TEST_F(TextMeshProUGUITest, AnOutlineComesFromTheSceneAndStaysWithinItsRange) {
    WriteAsset("Scenes/Tag.json", R"({"objects": [{"name": "Price", "components": [
        {"type": "platform.TextMeshProUGUI", "fields": {"text": "100", "outlineColor": [0.1, 0.2, 0.3, 1],
                                                      "outlineWidth": 0.25}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Tag"));
    auto* label = platform::GameObject::Find("Price")->GetComponent<TextMeshProUGUI>();
    EXPECT_EQ(label->outlineColor(), platform::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(label->outlineWidth(), 0.25f);
    platform::testing::LogRecorder log;
    label->set_outlineWidth(3.0f);
    EXPECT_FLOAT_EQ(label->outlineWidth(), 1.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(Label("x")->outlineWidth(), 0.0f);
}

}  // namespace
