#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Conversions between the UTF-8 texts the code keeps and the UTF-16 units the managed runtime counted in.
// Malformed input never fails: each bad sequence (an unpaired surrogate, a stray byte) becomes U+FFFD, as the
// runtime's default encoders do.
class Utf16 {
public:
    // The UTF-16 units of a UTF-8 text, surrogate pairs for code points above U+FFFF.
    static std::u16string FromUtf8(std::string_view text);
    // The UTF-8 text of UTF-16 units.
    static std::string ToUtf8(std::u16string_view units);
    // The units of a UTF-8 text as little-endian bytes, without a byte-order mark.
    static std::vector<std::uint8_t> ToLittleEndianBytes(std::string_view text);
    // The UTF-8 text of little-endian UTF-16 bytes; an odd last byte becomes U+FFFD.
    static std::string FromLittleEndianBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
