/*
 * Converts between UTF-8 and UTF-16 one code point at a time, leaving the reading and writing of
 * UTF-8 to Utf8. Surrogate pairs are split and joined here. The byte forms are layers over the two
 * unit conversions and put the low byte first, whatever the machine's own order.
 */
#include "platform/runtime/text/Utf16.h"

#include "platform/runtime/text/Utf8.h"

namespace platform {

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string units;
    // Enough for any input, as no UTF-8 sequence gives more units than it has bytes.
    units.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t point = Utf8::Next(text, at);
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower
            // ten, 0x200, give 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            Utf8::Append(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half went into the pair, so it must not be read again as an unpaired unit.
            ++i;
        } else {
            // An unpaired surrogate is no code point: Append writes U+FFFD for it.
            Utf8::Append(text, unit);
        }
    }
    return text;
}

std::vector<std::uint8_t> Utf16::ToLittleEndianBytes(std::string_view text) {
    const std::u16string units = FromUtf8(text);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string Utf16::FromLittleEndianBytes(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    // The extra unit is room for the replacement of an odd last byte, which the loop below leaves
    // out.
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    if (bytes.size() % 2 != 0) {
        units += static_cast<char16_t>(Utf8::kReplacement);
    }
    return ToUtf8(units);
}

}  // namespace platform
