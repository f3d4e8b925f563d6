/*
 * Checks conversion between UTF-8 text, UTF-16 units and little-endian bytes. Valid text has to
 * survive the trip both ways, while malformed input turns into U+FFFD instead of failing. The
 * UTF-8 decoder serves as the reference for how many replacements bad bytes give.
 */
#include "platform/runtime/text/Utf16.h"

#include "platform/runtime/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Utf16Test, ConvertsSurrogatePairsBothWays) {
    const std::string text = "a\xF0\x9F\x98\x80\xC3\xA9";  // a, U+1F600, é
    const std::u16string units = Utf16::FromUtf8(text);
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(units, (std::u16string{u'a', 0xD83D, 0xDE00, 0x00E9}));
    EXPECT_EQ(Utf16::ToUtf8(units), text);
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string utf8;
        std::u16string units;
    } cases[] = {
        {"\xC3", u"\uFFFD"},
        {"x\xC0\xAFy", u"x\uFFFD\uFFFDy"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xE2\x82", u"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.units);
    }
    // A high surrogate with no low one after it costs one replacement, and the unit that follows
    // is still read.
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD83D, u'b'}), replacement + "b");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xDE00}), replacement);
}

// The UTF-16 form reads bad bytes as the UTF-8 decoder does: the same code points, the same replacements.
TEST(Utf16Test, BadBytesReadAsTheUtf8DecoderReadsThem) {
    for (const std::string text :
         {"x\xC0\xAFy", "\xED\xA0\x80z", "a\xF0\x9F\x98", "\xF4\x90\x80\x80", "ok\xE2\x82\xAC", "\x80\xBF"}) {
        std::string decoded;
        for (const char32_t point : Utf8::Decode(text)) {
            Utf8::Append(decoded, point);
        }
        EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), decoded) << text;
    }
}

TEST(Utf16Test, LittleEndianBytesCarryNoByteOrderMark) {
    const std::vector<std::uint8_t> bytes = Utf16::ToLittleEndianBytes("A\xE2\x82\xAC");  // A, €
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0x00, 0xAC, 0x20}));
    EXPECT_EQ(Utf16::FromLittleEndianBytes(bytes), "A\xE2\x82\xAC");
    const std::vector<std::uint8_t> odd{0x41, 0x00, 0x42};
    // The first two bytes form "A"; the leftover third has no partner and becomes one replacement.
    EXPECT_EQ(Utf16::FromLittleEndianBytes(odd), "A\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform
