#pragma once

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The arithmetic a value tween needs of each value kind it can drive: where it stands at a fraction of
// the way (fractions past 0..1 run on along the same line, for overshooting eases and incremental loops),
// what "relative" adds, and how far the value travels (for speed-based tweens).
class TweenValue {
public:
    // `from` moved `t` of the way to `to`, unclamped.
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    // Rounded to the nearest whole number, halves away from zero.
    static int Lerp(int from, int to, float t);
    static Vector2 Lerp(Vector2 from, Vector2 to, float t) { return Vector2::LerpUnclamped(from, to, t); }
    static Vector3 Lerp(Vector3 from, Vector3 to, float t) { return Vector3::LerpUnclamped(from, to, t); }
    static Color Lerp(Color from, Color to, float t) { return Color::LerpUnclamped(from, to, t); }
    // Along the shorter great arc.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t) {
        return Quaternion::SlerpUnclamped(from, to, t);
    }

    // The end of a relative tween from `start` by `by`.
    template <typename T>
    static T Add(const T& start, const T& by) {
        return start + by;
    }
    // A rotation by `by` after `start`.
    static Quaternion Add(Quaternion start, Quaternion by) { return start * by; }

    // How far apart two values are: the absolute difference, the straight-line distance, or for
    // rotations the angle in degrees.
    static float Distance(float from, float to);
    static float Distance(int from, int to);
    static float Distance(Vector2 from, Vector2 to) { return Vector2::Distance(from, to); }
    static float Distance(Vector3 from, Vector3 to) { return Vector3::Distance(from, to); }
    static float Distance(Color from, Color to);
    static float Distance(Quaternion from, Quaternion to) { return Quaternion::Angle(from, to); }
};

}  // namespace platform
