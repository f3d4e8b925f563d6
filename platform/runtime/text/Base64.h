#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 section 4: "+", "/", "=" padding, no line breaks), with the two text forms the
// save and framework files use.
class Base64 {
public:
    // The Base64 text of `bytes`.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of a Base64 text; white space between the characters is ignored. nullopt (never a partial
    // result) when a character is outside the alphabet, the length is not a multiple of four or the padding
    // is misplaced.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

    // Base64 of the UTF-8 bytes of `text` (the save files).
    static std::string EncodeUtf8(std::string_view text);
    // The UTF-8 text held in a Base64 text; nullopt when the Base64 is invalid.
    static std::optional<std::string> DecodeUtf8(std::string_view base64);
    // Base64 of the UTF-16 little-endian bytes of `text` (the framework's file names and contents).
    static std::string EncodeUtf16(std::string_view text);
    // The text held as UTF-16 little-endian bytes in a Base64 text; nullopt when the Base64 is invalid.
    static std::optional<std::string> DecodeUtf16(std::string_view base64);
};

}  // namespace platform
