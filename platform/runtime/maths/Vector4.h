/*
 * Provides a four-component float vector in which w is an ordinary component: it takes part in
 * lengths, dot products, scaling and comparison, and nothing here divides by it. Small operations
 * are constexpr and defined inline, while indexing, normalisation, distance, stepping and printing
 * are only declared. Lerp, LerpUnclamped and Project are declared in the struct and defined after
 * the free operators, since Project multiplies a vector by a float. Conversions to and from the
 * shorter vectors are explicit.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A four-component vector (homogeneous points, shader parameters, matrix rows and columns), with the engine's
// approximate == and normalisation rules.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Serves two tests: a length at or below it normalizes to zero, and == compares a squared
    // distance with its square.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The shorter constructors fill the missing components with 0, so a homogeneous point needs
    // its w = 1 passed explicitly.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // The vector with w = 0 (or the given w), as the engine's Vector3 to Vector4 conversion.
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // The leading components (the rest dropped).
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    // Takes x and y as they are, without dividing by w; homogeneous coordinates must be divided
    // beforehand.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    // Component 0 to 3; any other index throws std::out_of_range.
    float operator[](int index) const;
    // Assigning through the result changes this vector, as in v[3] = 1.0f for w.
    float& operator[](int index);
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Includes w, so (3, 4, 0, 1) gives 26, not the 25 of its 3D part.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // The squares are summed in float and only the root is taken in double, so a component beyond
    // about 1.8e19 makes the length infinite.
    float magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(sqrMagnitude()))); }
    // This direction at length 1, or zero when shorter than kEpsilon.
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Vector4 Normalize(Vector4 value);
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static float Magnitude(Vector4 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector4 v) { return v.sqrMagnitude(); }
    // Limits t to [0, 1], so t = 2 ends at b, up to rounding.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t);
    // Extrapolates outside [0, 1]: from 0 to 10 in a component, t = 2 gives 20 and t = -1 gives
    // -10.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    // Steps along the straight line to target and returns target once it is within
    // maxDistanceDelta.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Changes this vector in place, unlike the static overload, which returns a new one.
    void Scale(Vector4 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }
    // The part of a along b (b need not be unit length, must not be zero).
    static constexpr Vector4 Project(Vector4 a, Vector4 b);
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // "(x.xx, y.yy, z.zz, w.ww)" as the engine prints vectors.
    std::string ToString() const;

    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // Divides each component directly instead of multiplying by 1 / d, which would round twice. A
    // zero d is not checked and gives infinities or NaN under IEEE rules.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
// Scales w as well: (1, 2, 3, 1) * 2 is (2, 4, 6, 2), which as a homogeneous point is still the
// same position.
constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Approximate: the squared distance is below kEpsilon squared (9.99999944e-11).
constexpr bool operator==(Vector4 a, Vector4 b) {
    // Closeness is not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but
    // the first and last differ. This makes == unsuitable for hashing or grouping. A NaN component
    // makes the comparison false.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

constexpr Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
constexpr Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    // Dividing by Dot(b, b) cancels the length of b: for a = (3, 4, 0, 0) and b = (2, 0, 0, 0) the
    // factor is 6 / 4 = 1.5 and the result (3, 0, 0, 0).
    return b * (Dot(a, b) / Dot(b, b));
}

// Full precision, for logs and test messages.
std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace platform
