/*
 * Pins the MD5 and SHA-256 helpers to known digests, one written as hexadecimal and the other as
 * Base64.
 */
#include "platform/runtime/text/Digest.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DigestTest, Md5IsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // An accented letter given as its two UTF-8 bytes, which are hashed as they stand.
    EXPECT_EQ(Digest::Md5Hex("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(DigestTest, Sha256IsPaddedBase64) {
    const std::string digest = Digest::Sha256Base64("abc");
    EXPECT_EQ(digest, "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // 32 digest bytes need 11 groups of four characters, the last ending in one pad.
    EXPECT_EQ(digest.size(), 44u);
}

}  // namespace
}  // namespace platform
