#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Color.h"

namespace platform {

// An RGBA colour of bytes (texture pixels, vertex colours); == is exact.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], times 255, rounded to nearest with halves to even, as the engine (a
    // channel of 0.5 gives 128, since 127.5 rounds to the even 128). Explicit: it loses precision.
    explicit Color32(Color c);
    // Each channel / 255; lossless, implicit as in the engine.
    constexpr operator Color() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

    // Component 0 to 3 (r, g, b, a); any other index throws std::out_of_range.
    std::uint8_t operator[](int index) const;
    std::uint8_t& operator[](int index);

    // Per channel a + (b - a) * t, truncated to a byte as the engine; t clamped to [0, 1].
    static Color32 Lerp(Color32 a, Color32 b, float t);
    // As Lerp with t unclamped; results outside a byte wrap as the engine's unchecked conversion does.
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    // "RGBA(r, g, b, a)".
    std::string ToString() const;
};

constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(Color32 x, Color32 y) {
    return !(x == y);
}

std::ostream& operator<<(std::ostream& out, Color32 c);

}  // namespace platform
