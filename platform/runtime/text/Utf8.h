#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one UTF-8 decoder and encoder: code points for what counts characters (labels, character limits,
// backspace) and for the UTF-16 conversions. What is not valid UTF-8 (a stray or missing continuation byte,
// an overlong form, a surrogate, a point past U+10FFFF) reads as U+FFFD for its lead byte alone, so a
// broken byte counts as one character of its own and the text after it reads as it stands.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point that starts at `at`, moving `at` past it; U+FFFD and one byte for a bad sequence.
    static char32_t Next(std::string_view text, std::size_t& at);
    // The code points of the text.
    static std::vector<char32_t> Decode(std::string_view text);
    // The UTF-8 form of one code point; U+FFFD's for a surrogate or a point past U+10FFFF.
    static std::string Encode(char32_t codePoint);
    // Appends the UTF-8 form of one code point, as Encode writes it.
    static void Append(std::string& text, char32_t codePoint);
    // The text cut to at most `count` characters; the bytes kept are the text's own.
    static std::string Truncate(std::string_view text, std::size_t count);
    // The text without its last character.
    static std::string DropLast(std::string_view text);
};

}  // namespace platform
