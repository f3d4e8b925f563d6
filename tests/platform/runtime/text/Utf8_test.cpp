/*
 * Checks UTF-8 decoding, encoding and cutting, all counted in code points. Decoding never rejects
 * a text: a byte that cannot be part of a valid sequence counts as one character, U+FFFD. The cuts
 * use the same count but keep the original bytes, so broken text is shortened without being
 * rewritten.
 */
#include "platform/runtime/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Utf8;

constexpr char32_t kBad = 0xFFFD;

TEST(Utf8Test, CharactersAreCodePointsNotBytes) {
    // The text takes 1 + 3 + 4 = 8 bytes but holds three code points.
    EXPECT_EQ(Utf8::Decode("a한😀").size(), 3u);
    EXPECT_EQ(Utf8::Decode("한")[0], U'한');
    EXPECT_EQ(Utf8::Encode(U'😀'), "😀");
    EXPECT_EQ(Utf8::Truncate("a한😀b", 3), "a한😀");
    EXPECT_EQ(Utf8::DropLast("a한"), "a");
    EXPECT_EQ(Utf8::DropLast(""), "");
}

// Every kind of bad input reads as U+FFFD for its lead byte alone; what follows reads as it stands.
TEST(Utf8Test, WhatIsNotValidReadsAsOneReplacementPerByteItSpoils) {
    // Overlong forms and surrogates have the right bit pattern, so the decoder must also check the
    // value: C0 AF would otherwise read as a slash, and F4 90 80 80 as 0x110000.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<char32_t> points;
    } cases[] = {
        {"a stray continuation byte", "a\x80z", {U'a', kBad, U'z'}},
        {"a lead without its continuation", "a\xC3z", {U'a', kBad, U'z'}},
        {"a sequence cut by the end of the text", "a\xE2\x82", {U'a', kBad, kBad}},
        {"a four-byte sequence cut short", "\xF0\x9F\x98", {kBad, kBad, kBad}},
        {"an overlong slash", "x\xC0\xAFy", {U'x', kBad, kBad, U'y'}},
        {"an overlong NUL in three bytes", "\xE0\x80\x80", {kBad, kBad, kBad}},
        {"an overlong euro sign in four bytes", "\xF0\x82\x82\xAC", {kBad, kBad, kBad, kBad}},
        {"a high surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"a low surrogate", "\xED\xBF\xBF", {kBad, kBad, kBad}},
        {"a point past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"a byte that starts nothing",
         "\xFF"
         "a",
         {kBad, U'a'}},
        {"the largest point", "\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
        {"the last point before the surrogates", "\xED\x9F\xBF", {U'\uD7FF'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.points) << c.what;
    }
}

TEST(Utf8Test, ABrokenByteCountsAsOneCharacterAndIsKeptByTheCuts) {
    // The byte is appended as a char because in a literal the "b" after \xC3 would be taken as
    // another hex digit.
    const std::string broken = std::string("a") + static_cast<char>(0xC3) + "b";
    EXPECT_EQ(Utf8::Decode(broken).size(), 3u);
    EXPECT_EQ(Utf8::DropLast(broken), std::string("a") + static_cast<char>(0xC3));
    EXPECT_EQ(Utf8::Truncate(broken, 2), std::string("a") + static_cast<char>(0xC3));
    const std::string overlong = "\xC0\xAF";
    EXPECT_EQ(Utf8::Truncate(overlong, 1), "\xC0");
    // The cut-off sequence counts as two characters, so only its last byte goes.
    EXPECT_EQ(Utf8::DropLast("a\xE2\x82"), "a\xE2");
}

TEST(Utf8Test, WhatIsNoCodePointIsWrittenAsTheReplacement) {
    EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(0xDFFF), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(0x110000), "\xEF\xBF\xBD");
    // 0x7F is the last point that fits one byte and 0x80 the first that needs two.
    EXPECT_EQ(Utf8::Encode(0x7F), "\x7F");
    EXPECT_EQ(Utf8::Encode(0x80), "\xC2\x80");
    EXPECT_EQ(Utf8::Encode(0x10FFFF), "\xF4\x8F\xBF\xBF");
}

}  // namespace
