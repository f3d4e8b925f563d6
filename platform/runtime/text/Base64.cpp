/*
 * Converts bytes to Base64 and back by regrouping three 8-bit bytes as four 6-bit values, with one
 * alphabet serving both directions. The UTF-8 and UTF-16 forms only change how text becomes bytes
 * and leave the rest to Encode and Decode.
 */
#include "platform/runtime/text/Base64.h"

#include <array>

#include "platform/runtime/text/Utf16.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time. Every other byte maps to -1, including '=', which is how
// Decode rejects padding in the wrong place.
constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}

constexpr std::array<std::int8_t, 256> kValues = MakeValues();

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes of the last group count as zero bits. The single byte 77 gives the values
        // 19 and 16, so "TQ==".
        const std::uint32_t group =
            (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += kAlphabet[(group >> 18) & 0x3F];
        text += kAlphabet[(group >> 12) & 0x3F];
        text += left > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        text += left > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsWhiteSpace(c)) {
            compact += c;
        }
    }
    if (compact.size() % 4 != 0) {
        return std::nullopt;
    }
    // At most two trailing '=' are taken off; a third stays in the loop's range and fails the
    // lookup.
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(compact.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        const std::int8_t value = kValues[static_cast<unsigned char>(compact[i])];
        if (value < 0) {
            return std::nullopt;
        }
        group = (group << 6) | static_cast<std::uint32_t>(value);
        // Four characters have filled the low 24 bits. Older bits above them are cut off by the
        // byte casts, so group needs no reset.
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ==" gives 1232 >> 4 = 77.
    // Three hold 18 bits with 2 of filler, hence the shifts by 10 and 2.
    if (padding == 2) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

std::string Base64::EncodeUtf8(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> Base64::DecodeUtf8(std::string_view base64) {
    const std::optional<std::vector<std::uint8_t>> bytes = Decode(base64);
    if (!bytes) {
        return std::nullopt;
    }
    // The bytes are taken as they are; only the Base64 is checked.
    return std::string(bytes->begin(), bytes->end());
}

std::string Base64::EncodeUtf16(std::string_view text) {
    return Encode(Utf16::ToLittleEndianBytes(text));
}

std::optional<std::string> Base64::DecodeUtf16(std::string_view base64) {
    const std::optional<std::vector<std::uint8_t>> bytes = Decode(base64);
    // An invalid text ends here, before any UTF-16 conversion.
    if (!bytes) {
        return std::nullopt;
    }
    return Utf16::FromLittleEndianBytes(*bytes);
}

}  // namespace platform
