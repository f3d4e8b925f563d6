/*
 * Reads and writes UTF-8 one code point at a time. Decoding, truncating and dropping the last
 * character all step through Next, so they agree on where characters begin and how broken input is
 * divided. Next moves on by at least one byte per call, which is what ends their loops.
 */
#include "platform/runtime/text/Utf8.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsScalarValue(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

// How a lead byte starts a sequence: its length, its payload bits and the smallest point the length may
// hold (anything below is an overlong form). Length 0 for a byte that starts nothing.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

// The masks test the fixed top bits 110, 1110 and 11110. Next handles ASCII before calling this,
// so length 0 is left for continuation bytes and those from 0xF8 up.
Lead ReadLead(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) {
        return {2, static_cast<char32_t>(lead & 0x1F), 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return {3, static_cast<char32_t>(lead & 0x0F), 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return {4, static_cast<char32_t>(lead & 0x07), 0x10000};
    }
    return {0, 0, 0};
}

}  // namespace

// `at` must be below the text's size, since the byte there is read without a check.
char32_t Utf8::Next(std::string_view text, std::size_t& at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        ++at;
        return byte;
    }
    const Lead lead = ReadLead(byte);
    // Checking the length here keeps the loop below inside the text when a sequence is cut off at
    // the end.
    if (lead.length == 0 || at + lead.length > text.size()) {
        ++at;
        return kReplacement;
    }
    char32_t point = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(next)) {
            ++at;
            return kReplacement;
        }
        // 0xE2 0x82 0xAC starts with 0x2, then becomes 0x82 and then 0x20AC, the euro sign.
        point = (point << 6) | (next & 0x3F);
    }
    // 0xC0 0x80 would decode to 0, below the 0x80 that two bytes must reach, so it is refused as
    // overlong.
    if (point < lead.smallest || !IsScalarValue(point)) {
        ++at;
        return kReplacement;
    }
    at += lead.length;
    return point;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> points;
    points.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        points.push_back(Next(text, at));
    }
    return points;
}

std::string Utf8::Encode(char32_t point) {
    std::string text;
    Append(text, point);
    return text;
}

void Utf8::Append(std::string& text, char32_t point) {
    if (!IsScalarValue(point)) {
        point = kReplacement;
    }
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Next only measures here; the original bytes are copied, so a broken one is kept and not
// replaced.
std::string Utf8::Truncate(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t kept = 0; kept < count && at < text.size(); ++kept) {
        Next(text, at);
    }
    return std::string(text.substr(0, at));
}

// Walks from the front and remembers where the latest character began, so broken bytes count just
// as Next counts them. An empty text stays empty.
std::string Utf8::DropLast(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size();) {
        last = at;
        Next(text, at);
    }
    return std::string(text.substr(0, last));
}

}  // namespace platform
