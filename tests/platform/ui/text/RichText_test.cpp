/*
 * Parses marked-up strings and checks the text that shows, along with the style and link kept for
 * each character. Glyph indexes count shown characters, not those of the markup.
 */
#include "platform/ui/text/RichText.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::RichText;

TEST(RichTextTest, TagsAreReadAndTheirTextShows) {
    const RichText text = RichText::Parse("Get <b>500</b> <color=#FF0000>coins</color>!", 20, Color::white());
    EXPECT_EQ(text.plainText(), "Get 500 coins!");
    const auto& glyphs = text.glyphs();
    // In "Get 500 coins!" the digits take 4 to 6, the space after them is 7, the coloured word
    // starts at 8 and the exclamation mark is 13.
    EXPECT_TRUE(glyphs[4].bold);
    EXPECT_FALSE(glyphs[7].bold);
    EXPECT_EQ(glyphs[8].color, Color::red());
    EXPECT_EQ(glyphs[13].color, Color::white());
}

TEST(RichTextTest, SizesNestAndUnknownTagsShowAsWritten) {
    const RichText text =
        RichText::Parse("<size=150%>A<size=+4>B</size></size>C <wave>x</wave>", 20, Color::white());
    EXPECT_EQ(text.plainText(), "ABC <wave>x</wave>");
    // 150% of 20 is 30, +4 adds to that enclosing size, and closing both tags returns to 20.
    EXPECT_FLOAT_EQ(text.glyphs()[0].size, 30);
    EXPECT_FLOAT_EQ(text.glyphs()[1].size, 34);
    EXPECT_FLOAT_EQ(text.glyphs()[2].size, 20);
}

TEST(RichTextTest, LinksKnowTheirCharacters) {
    const RichText text =
        RichText::Parse("Read <link=\"terms\">the terms</link> and <link=faq>FAQ</link>", 20, Color::white());
    ASSERT_EQ(text.links().size(), 2u);
    EXPECT_EQ(text.links()[0].id, "terms");
    EXPECT_EQ(text.links()[0].firstCharacter, 5);
    EXPECT_EQ(text.links()[0].length, 9);
    EXPECT_EQ(text.links()[1].id, "faq");
    // A glyph holds an index into links(), or -1 outside them; the first link covers 5 to 13.
    EXPECT_EQ(text.glyphs()[5].link, 0);
    EXPECT_EQ(text.glyphs()[14].link, -1);
}

TEST(RichTextTest, NoparseAndPlainLabelsKeepTagsAsText) {
    EXPECT_EQ(RichText::Parse("<noparse><b></noparse>!", 20, Color::white()).plainText(), "<b>!");
    EXPECT_EQ(RichText::Parse("<b>x</b>", 20, Color::white(), false).plainText(), "<b>x</b>");
    // A colour that can't be read leaves its tag in the text.
    EXPECT_EQ(RichText::Parse("a<br>b <color=nope>c", 20, Color::white()).plainText(), "a\nb <color=nope>c");
}

}  // namespace
