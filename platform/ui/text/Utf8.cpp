/*
 * Splits UTF-8 text into characters and converts between bytes and code points. SequenceLength
 * decides where each character ends, and Decode, Truncate and DropLast all step by it, so they
 * agree on what one character is even in malformed text. Its answer is at least 1, which keeps
 * their loops moving forward.
 */
#include "platform/ui/text/Utf8.h"

namespace platform {

// Needs `at` to be inside the text, since it reads that byte at once. The lead byte's high bits
// give the length: 0xE2 shifted right by 4 is 0xE, so three bytes. A stray continuation byte
// matches no pattern and counts as 1.
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    // A sequence cut off by the end of the text falls back to single bytes, so no caller reads
    // past the end.
    if (at + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        // The shifted mask strips the length bits from the lead byte: 0x1F, 0x0F or 0x07 for two,
        // three or four bytes. Bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

// Picks the shortest form that holds the value, six bits to each continuation byte: 0xE9 becomes
// C3 A9.
std::string Utf8::Encode(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

std::string Utf8::Truncate(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t kept = 0; kept < count && at < text.size(); ++kept) {
        at += SequenceLength(text, at);
    }
    return std::string(text.substr(0, at));
}

// Walks from the front, remembering where the latest character began, and cuts there; a text of
// one character becomes empty.
std::string Utf8::DropLast(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += SequenceLength(text, at)) {
        last = at;
    }
    return std::string(text.substr(0, text.empty() ? 0 : last));
}

}  // namespace platform
