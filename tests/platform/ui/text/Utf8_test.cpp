/*
 * Checks that text is counted, cut and encoded by whole code points, also when its bytes are
 * malformed.
 */
#include "platform/ui/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf8;

TEST(Utf8Test, CharactersAreCodePointsNotBytes) {
    EXPECT_EQ(Utf8::Decode("a한😀").size(), 3u);
    EXPECT_EQ(Utf8::Decode("한")[0], U'한');
    EXPECT_EQ(Utf8::Encode(U'😀'), "😀");
    EXPECT_EQ(Utf8::Truncate("a한😀b", 3), "a한😀");
    EXPECT_EQ(Utf8::DropLast("a한"), "a");
    EXPECT_EQ(Utf8::DropLast(""), "");
}

TEST(Utf8Test, AStrayByteCountsAsOneCharacter) {
    // 0xC3 opens a two-byte sequence, but "b" can't continue one, so the byte stands alone and "b"
    // survives as its own character.
    const std::string broken = std::string("a") + static_cast<char>(0xC3) + "b";
    EXPECT_EQ(Utf8::Decode(broken).size(), 3u);
    EXPECT_EQ(Utf8::DropLast(broken), std::string("a") + static_cast<char>(0xC3));
}

}  // namespace
