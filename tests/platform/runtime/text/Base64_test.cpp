/*
 * Checks Base64 in both directions for raw UTF-8 bytes and for text converted to UTF-16. Fixed
 * pairs pin the exact output, and a list of malformed inputs must yield no result at all, not a
 * partial one.
 */
#include "platform/runtime/text/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

TEST(Base64Test, EncodesTheStandardVectors) {
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xFB\xFF", "+/8="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::EncodeUtf8(c.text), c.base64);
        EXPECT_EQ(Base64::DecodeUtf8(c.base64), c.text);
    }
}

TEST(Base64Test, Utf16TextsMatchTheFrameworkFiles) {
    // Each unit is written low byte first and without a byte order mark, so U becomes 55 00.
    EXPECT_EQ(Base64::EncodeUtf16("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
    EXPECT_EQ(Base64::EncodeUtf16("abc"), "YQBiAGMA");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    const std::string withPair =
        "a\xF0\x9F\x98\x80"
        "b";  // a, U+1F600, b
    EXPECT_EQ(Base64::EncodeUtf16(withPair), "YQA92ADeYgA=");
    EXPECT_EQ(Base64::DecodeUtf16("YQA92ADeYgA="), withPair);
}

TEST(Base64Test, InvalidTextIsReportedNotDecodedInPart) {
    // Among these are data after padding, lengths that are not a multiple of four, and non-ASCII
    // bytes whose length alone would pass.
    const char* cases[] = {"Zg=", "Zg==Zg==", "Z*==", "====", "Zm9v=", "Zm9vY", "Zm=v", "\xC3\xA9\xC3\xA9"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64::Decode(text), std::nullopt);
        EXPECT_EQ(Base64::DecodeUtf16(text), std::nullopt);
    }
    EXPECT_EQ(Base64::DecodeUtf8("Zm9v\r\nYmFy "), "foobar");
}

}  // namespace
}  // namespace platform
