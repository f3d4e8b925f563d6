/*
 * Provides a two-component int vector whose arithmetic wraps on overflow. The operators, Scale and
 * sqrMagnitude pass each component through the intmath helpers, which the 3D int vector shares,
 * while magnitude and Distance work in double and so do not wrap. Division and indexing can throw.
 * Equality and the std::hash specialisation both cover x and y, so the type can serve as a key in
 * unordered containers.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Vector2.h"

namespace platform {

namespace intmath {
// Integer arithmetic that wraps on overflow as the engine's (unchecked) integers do, instead of undefined
// behaviour.
constexpr int Add(int a, int b) {
    // Unsigned addition is defined modulo 2^32 for a 32-bit int, so INT_MAX + 1 comes back as
    // INT_MIN. Plain signed addition would be undefined there and is rejected in constant
    // expressions.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int Sub(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int Mul(int a, int b) {
    // Only the low 32 bits of the product survive: 65536 * 65536 gives 0.
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
constexpr int Neg(int a) {
    // INT_MIN has no positive counterpart, so it maps to itself; a caller cannot assume that
    // negating a negative value gives a positive one.
    return static_cast<int>(0u - static_cast<unsigned>(a));
}
// Truncating division; throws std::domain_error for a zero divisor (the engine throws too).
int Div(int a, int b);
}  // namespace intmath

// A 2D vector of ints (grid cells, pixel positions); == is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Lossless, implicit as in the engine.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Component 0 or 1; any other index throws std::out_of_range.
    int operator[](int index) const;
    // Returns a reference into this vector, so v[1] = 5 writes y; the reference is valid only as
    // long as the vector is.
    int& operator[](int index);
    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }

    float magnitude() const {
        // The cast applies to the first factor, so each product is computed in double. For (50000,
        // 0) the square is 2500000000, beyond INT_MAX, yet the result is still 50000.
        return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    }
    // Wraps like the other int arithmetic, so (50000, 0) gives -1794967296. Comparing lengths by
    // it is valid only while the sum fits an int, which holds when both components lie within
    // -32767 to 32767.
    constexpr int sqrMagnitude() const { return intmath::Add(intmath::Mul(x, x), intmath::Mul(y, y)); }

    static float Distance(Vector2Int a, Vector2Int b);
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) {
        return {intmath::Mul(a.x, b.x), intmath::Mul(a.y, b.y)};
    }
    void Scale(Vector2Int s) { *this = Scale(*this, s); }
    // Each component clamped into [min, max] of that component.
    void Clamp(Vector2Int min, Vector2Int max) {
        // The upper bound is applied last, so it wins if the bounds are reversed: x = 5 with min
        // 10 and max 3 becomes 10, then 3.
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    }

    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Each component to the nearest int, halves to even.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    // "(x, y)".
    std::string ToString() const;

    constexpr Vector2Int& operator+=(Vector2Int o) {
        x = intmath::Add(x, o.x);
        y = intmath::Add(y, o.y);
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x = intmath::Sub(x, o.x);
        y = intmath::Sub(y, o.y);
        return *this;
    }
    constexpr Vector2Int& operator*=(int d) {
        x = intmath::Mul(x, d);
        y = intmath::Mul(y, d);
        return *this;
    }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {intmath::Add(a.x, b.x), intmath::Add(a.y, b.y)};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {intmath::Sub(a.x, b.x), intmath::Sub(a.y, b.y)};
}
// Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return Vector2Int::Scale(a, b);
}
constexpr Vector2Int operator-(Vector2Int a) {
    return {intmath::Neg(a.x), intmath::Neg(a.y)};
}
constexpr Vector2Int operator*(Vector2Int a, int d) {
    return {intmath::Mul(a.x, d), intmath::Mul(a.y, d)};
}
constexpr Vector2Int operator*(int d, Vector2Int a) {
    return a * d;
}
// Truncating integer division of each component; throws std::domain_error for d == 0.
inline Vector2Int operator/(Vector2Int a, int d) {
    // Rounds toward zero, so (-7, 7) / 2 is (-3, 3). Code mapping negative positions to grid cells
    // needs flooring, which would give -4 for the first.
    return {intmath::Div(a.x, d), intmath::Div(a.y, d)};
}
constexpr bool operator==(Vector2Int a, Vector2Int b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(Vector2Int a, Vector2Int b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, Vector2Int v);

}  // namespace platform

template <>
struct std::hash<platform::Vector2Int> {
    std::size_t operator()(platform::Vector2Int v) const noexcept {
        // Packs x into the high 32 bits and y into the low 32, so different vectors give different
        // 64-bit keys. Both go through unsigned first; otherwise a negative y would sign-extend
        // over the bits of x. For (1, -1) the key is 0x00000001FFFFFFFF.
        return std::hash<unsigned long long>{}(
            static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32 | static_cast<unsigned>(v.y));
    }
};
