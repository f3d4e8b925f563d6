#pragma once

#include <charconv>
#include <cmath>

namespace platform {

// The double whose shortest text is the float's shortest text. A float stored through it reads "0.1" in a
// JSON file instead of "0.10000000149011612", and still reads back as exactly the same float.
inline double JsonFloat(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace platform
