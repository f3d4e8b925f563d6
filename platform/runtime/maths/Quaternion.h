#pragma once

#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A rotation as a unit quaternion, with the engine's conventions: left-handed (a positive angle about an axis
// turns clockwise seen from the axis' tip), Euler angles in degrees applied Z, then X, then Y, and
// approximate == on the dot product (which, as in the engine, tells q from -q).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.000001f;

    // All zero, as the engine's default value; use identity() for "no rotation".
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Component 0 to 3 (x, y, z, w); any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // The rotation that turns z degrees about Z, then x degrees about X, then y degrees about Y (all about
    // the fixed axes): Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 eulerDegrees) {
        return Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    }
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation. x is in
    // [0, 90] or [270, 360); at the gimbal lock (x = 90 or 270) z is 0 and y carries the whole turn.
    Vector3 eulerAngles() const;
    void set_eulerAngles(Vector3 eulerDegrees) { *this = Euler(eulerDegrees); }

    // angleDegrees about axis (any length); identity for a (nearly) zero axis.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    // The angle in degrees [0, 360] and unit axis of this rotation; (1, 0, 0) and 0 for (nearly) no rotation.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    // The rotation whose forward (Z) is `forward` and whose up (Y) is as close to `upwards` as it can be.
    // Identity for a zero forward; the shortest turn from Z to forward when upwards is parallel to it.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
    // The shortest rotation that turns fromDirection to toDirection (any lengths); identity for a zero one.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past it (negative values turn away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The angle in degrees between two rotations, [0, 180]; 0 when they are equal by ==.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Unit length; identity for a zero quaternion.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)" as the engine prints rotations.
    std::string ToString() const;
};

// lhs * rhs applies rhs first, then lhs.
constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}
constexpr Quaternion& operator*=(Quaternion& lhs, Quaternion rhs) {
    return lhs = lhs * rhs;
}

// The point rotated by the rotation.
constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x2 = rotation.x * 2.0f;
    const float y2 = rotation.y * 2.0f;
    const float z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2;
    const float yy = rotation.y * y2;
    const float zz = rotation.z * z2;
    const float xy = rotation.x * y2;
    const float xz = rotation.x * z2;
    const float yz = rotation.y * z2;
    const float wx = rotation.w * x2;
    const float wy = rotation.w * y2;
    const float wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

// Approximate as the engine: Dot(a, b) > 1 - 1e-6. A rotation and its negation (the same rotation) differ.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

// Full precision, for logs and test messages.
std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace platform
