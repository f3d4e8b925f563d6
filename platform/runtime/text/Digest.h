#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Message digests through OpenSSL, in the two text forms the framework uses.
class Digest {
public:
    // The 16-byte MD5 digest of `bytes`.
    static std::vector<std::uint8_t> Md5(std::span<const std::uint8_t> bytes);
    // The 32-byte SHA-256 digest of `bytes`.
    static std::vector<std::uint8_t> Sha256(std::span<const std::uint8_t> bytes);
    // The MD5 digest of a text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view text);
    // The SHA-256 digest of a text's UTF-8 bytes as padded Base64 (44 characters).
    static std::string Sha256Base64(std::string_view text);
    // Bytes as lower-case hexadecimal digits, two per byte.
    static std::string Hex(std::span<const std::uint8_t> bytes);

private:
    static std::span<const std::uint8_t> BytesOf(std::string_view text);
};

}  // namespace platform
