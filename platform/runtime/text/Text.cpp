/*
 * Splits a text into views at each separator. The parts point into the caller's characters, which
 * must outlive them.
 */
#include "platform/runtime/text/Text.h"

namespace platform {

std::vector<std::string_view> Text::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // After a final separator `start` equals the size, which substr accepts and returns as empty.
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace platform
