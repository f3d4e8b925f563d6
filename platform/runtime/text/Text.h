#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Culture-free text helpers.
class Text {
public:
    // The parts of `text` between each `separator`, in order; empty parts are kept, so n separators give
    // n + 1 parts and an empty text gives one empty part.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace platform
