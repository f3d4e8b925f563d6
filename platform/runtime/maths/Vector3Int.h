/*
 * Provides a three-component int vector that follows the same rules as the 2D one. Arithmetic goes
 * through the intmath helpers and wraps on overflow, while magnitude and Distance are computed in
 * double. Conversion to the float vector is implicit, but conversions to and from the 2D int
 * vector must be spelled out, since one drops z and the other invents it. Equality and the hash
 * both read all three components and have to stay in step if a field is added.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Vector2Int.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A 3D vector of ints (grid cells); == is exact.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // The default z lets a grid position be written with two values: Vector3Int(1, 2) is (1, 2,
    // 0).
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // z = 0, explicit as in the engine.
    explicit constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Lossless, implicit as in the engine.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z, explicit as in the engine.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    // Component 0, 1 or 2; any other index throws std::out_of_range.
    int operator[](int index) const;
    // Gives write access to the component in place; the reference must not outlive the vector.
    int& operator[](int index);
    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float magnitude() const {
        // One double factor in each product is enough to keep the squares out of int arithmetic,
        // so the length stays correct where sqrMagnitude would wrap.
        return static_cast<float>(
            std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z));
    }
    constexpr int sqrMagnitude() const {
        // Wraps at each step, so large vectors can give a negative or misleadingly small value:
        // (65536, 0, 0) gives 0. For components within -26754 to 26754 the sum fits an int and is
        // exact.
        return intmath::Add(intmath::Add(intmath::Mul(x, x), intmath::Mul(y, y)), intmath::Mul(z, z));
    }

    static float Distance(Vector3Int a, Vector3Int b);
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Each product wraps separately, so an overflow in x leaves y and z unaffected.
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {intmath::Mul(a.x, b.x), intmath::Mul(a.y, b.y), intmath::Mul(a.z, b.z)};
    }
    // The two-argument call picks the static overload, which builds its result from copies before
    // this vector is overwritten; v.Scale(v) therefore squares each component.
    void Scale(Vector3Int s) { *this = Scale(*this, s); }
    // Each component clamped into [min, max] of that component.
    void Clamp(Vector3Int min, Vector3Int max) {
        // The lower bound is applied first and the upper bound second, so where min exceeds max
        // the component ends at max.
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }

    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Each component to the nearest int, halves to even.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // "(x, y, z)".
    std::string ToString() const;

    constexpr Vector3Int& operator+=(Vector3Int o) {
        x = intmath::Add(x, o.x);
        y = intmath::Add(y, o.y);
        z = intmath::Add(z, o.z);
        return *this;
    }
    constexpr Vector3Int& operator-=(Vector3Int o) {
        x = intmath::Sub(x, o.x);
        y = intmath::Sub(y, o.y);
        z = intmath::Sub(z, o.z);
        return *this;
    }
    constexpr Vector3Int& operator*=(int d) {
        x = intmath::Mul(x, d);
        y = intmath::Mul(y, d);
        z = intmath::Mul(z, d);
        return *this;
    }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {intmath::Add(a.x, b.x), intmath::Add(a.y, b.y), intmath::Add(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {intmath::Sub(a.x, b.x), intmath::Sub(a.y, b.y), intmath::Sub(a.z, b.z)};
}
// Multiplies matching components, as Scale does: (1, 2, 3) * (4, 5, 6) is (4, 10, 18). It is
// neither a dot nor a cross product.
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
    return Vector3Int::Scale(a, b);
}
constexpr Vector3Int operator-(Vector3Int a) {
    // A component equal to INT_MIN stays INT_MIN.
    return {intmath::Neg(a.x), intmath::Neg(a.y), intmath::Neg(a.z)};
}
constexpr Vector3Int operator*(Vector3Int a, int d) {
    return {intmath::Mul(a.x, d), intmath::Mul(a.y, d), intmath::Mul(a.z, d)};
}
constexpr Vector3Int operator*(int d, Vector3Int a) {
    return a * d;
}
// Truncating integer division of each component; throws std::domain_error for d == 0.
inline Vector3Int operator/(Vector3Int a, int d) {
    // The quotient drops its fraction toward zero: (-5, 5, 9) / 2 is (-2, 2, 4). A component of
    // INT_MIN divided by -1 wraps back to INT_MIN.
    return {intmath::Div(a.x, d), intmath::Div(a.y, d), intmath::Div(a.z, d)};
}
constexpr bool operator==(Vector3Int a, Vector3Int b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(Vector3Int a, Vector3Int b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, Vector3Int v);

}  // namespace platform

template <>
struct std::hash<platform::Vector3Int> {
    std::size_t operator()(platform::Vector3Int v) const noexcept {
        // Three 32-bit ints do not fit in one 64-bit key, so the components are mixed in turn and
        // distinct vectors may collide; containers then rely on ==. Multiplication binds tighter
        // than ^, so the running hash is scaled before the next component is folded in. That makes
        // the order of components count, and the unsigned overflow simply wraps.
        std::size_t h = std::hash<int>{}(v.x);
        h = h * 1000003u ^ std::hash<int>{}(v.y);
        h = h * 1000003u ^ std::hash<int>{}(v.z);
        return h;
    }
};
