/*
 * Converts float colours to bytes and blends byte colours. The two paths narrow differently: the
 * constructor saturates and rounds through ToByte, while the lerps truncate and wrap through
 * Narrow, so exchanging the helpers would change results.
 */
#include "platform/runtime/maths/Color32.h"

#include "platform/runtime/records/MemberIndex.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace platform {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamp01 passes NaN through; the engine's byte conversion of NaN gives 0.
    const float clamped = Mathf::Clamp01(channel);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast.
    if (std::isnan(clamped))
        return 0;
    return static_cast<std::uint8_t>(Mathf::Round(clamped * 255.0f));
}

// Truncation towards zero, then the low 8 bits (unchecked narrowing).
std::uint8_t Narrow(float value) {
    // Casting a float outside int's range is undefined too, so such values, infinities and NaN
    // give 0.
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f)
        return 0;
    // 300.7 becomes 300 and keeps 44; -1 becomes 255.
    return static_cast<std::uint8_t>(static_cast<unsigned>(static_cast<int>(value)) & 0xFFu);
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

// The members in index order.
constexpr std::uint8_t Color32::*kColor32Members[] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};

std::uint8_t Color32::operator[](int index) const {
    return MemberAt(*this, kColor32Members, index, "Color32");
}

std::uint8_t& Color32::operator[](int index) {
    return MemberAt(*this, kColor32Members, index, "Color32");
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        // The bytes promote to int, so to - from may be negative: from 10 to 5 at t 0.5 gives 7.5,
        // truncated to 7.
        return Narrow(static_cast<float>(from) + static_cast<float>(to - from) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

std::string Color32::ToString() const {
    // to_string prints each byte as a number, where streaming a std::uint8_t directly would print
    // a character.
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

std::ostream& operator<<(std::ostream& out, Color32 c) {
    return out << c.ToString();
}

}  // namespace platform
