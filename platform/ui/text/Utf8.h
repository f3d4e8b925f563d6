#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Code points of UTF-8 text, for what counts characters: labels, character limits, backspace. A byte that
// starts no valid sequence counts as one character of its own.
class Utf8 {
public:
    // The code points of the text.
    static std::vector<char32_t> Decode(std::string_view text);
    // The UTF-8 form of one code point.
    static std::string Encode(char32_t codePoint);
    // The text cut to at most `count` characters.
    static std::string Truncate(std::string_view text, std::size_t count);
    // The text without its last character.
    static std::string DropLast(std::string_view text);

private:
    // Bytes of the character that starts at `at`.
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
};

}  // namespace platform
