/*
 * Draws numbers and points from four 32-bit words of state. Every draw goes through Next(), so
 * calls share one sequence and their order decides the results. Integer ranges take a remainder of
 * the raw word, while floats and points are built on value().
 */
#include "platform/runtime/maths/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/maths/Mathf.h"

namespace platform {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::InitState(std::int32_t seed) {
    // The Mersenne Twister's seeding recurrence spreads one number over the four words.
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

void Random::set_state(const RandomState& state) {
    if (state == RandomState{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t Random::Next() {
    // Only the oldest and newest words are mixed; the others move down one place.
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int Random::Range(int min, int max) {
    // Equal bounds return without a draw, which also keeps the span below from being zero in the
    // remainder.
    if (min == max) {
        return min;
    }
    // The span of two ints needs 64 bits (INT_MIN to INT_MAX).
    const auto low = static_cast<std::int64_t>(min < max ? min : max);
    const auto span = static_cast<std::uint64_t>(min < max ? max - low : min - low);
    const auto offset = static_cast<std::int64_t>(Next() % span);
    // Range(5, 2) has low 2 and span 3, so offsets 0 to 2 give 3 to 5.
    return static_cast<int>(min < max ? low + offset : low + 1 + offset);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    // The low 23 bits convert to float exactly, and their largest value, 8388607, gives exactly 1.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

Vector3 Random::insideUnitSphere() {
    // A direction scaled by the cube root of a uniform number fills the ball evenly.
    return onUnitSphere() * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the radius squared; without the root, points would crowd the centre.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

}  // namespace platform
