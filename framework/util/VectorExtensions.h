#pragma once

#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector2Int.h"
#include "platform/runtime/Vector3.h"
#include "platform/runtime/Vector3Int.h"
#include "platform/runtime/Vector4.h"

namespace Orrivane::Util {

// Component-wise operations on the engine's vectors. Integer division by zero gives 0 (and its remainder
// the dividend) instead of failing, so that a layout with an empty cell size never crashes.
class VectorExtensions {
public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    using Vector4 = platform::Vector4;
    using Vector2Int = platform::Vector2Int;
    using Vector3Int = platform::Vector3Int;

    // a * b per component.
    static Vector3 Multiply(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
    static Vector4 Multiply(Vector4 a, Vector4 b) { return Vector4::Scale(a, b); }
    // a / b per component (floating: a zero divisor gives infinity or NaN).
    static Vector3 Divide(Vector3 a, Vector3 b);
    static Vector4 Divide(Vector4 a, Vector4 b);
    // a / b per component truncated toward zero; a zero divisor gives 0.
    static Vector2Int Divide(Vector2Int a, Vector2Int b);
    static Vector3Int Divide(Vector3Int a, Vector3Int b);
    // The floating remainder per component, with the sign of a.
    static Vector2 Remainder(Vector2 a, Vector2 b);
    static Vector3 Remainder(Vector3 a, Vector3 b);
    static Vector4 Remainder(Vector4 a, Vector4 b);
    // a - (a / b) * b per component; a zero divisor gives a.
    static Vector2Int Remainder(Vector2Int a, Vector2Int b);
    static Vector3Int Remainder(Vector3Int a, Vector3Int b);
    // The quotient per component, the remainder into `result`.
    static Vector2Int DivRem(Vector2Int a, Vector2Int b, Vector2Int& result);
    static Vector3Int DivRem(Vector3Int a, Vector3Int b, Vector3Int& result);
    // The sum of the squared component differences.
    static float SqrDistance(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }
    static float SqrDistance(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude(); }
    static float SqrDistance(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude(); }
    // The quadratic Bezier point at t (not limited).
    static Vector2 CalcBezier(Vector2 p0, Vector2 p1, Vector2 p2, float t) { return Quadratic(p0, p1, p2, t); }
    static Vector3 CalcBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) { return Quadratic(p0, p1, p2, t); }
    // The cubic Bezier point at t (not limited).
    static Vector2 CalcBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
        return Cubic(p0, p1, p2, p3, t);
    }
    static Vector3 CalcBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
        return Cubic(p0, p1, p2, p3, t);
    }
    // Per component: min below min, else max above max (lower bound first).
    static Vector2 Clamp(const Vector2& value, const Vector2& min, const Vector2& max);
    static Vector3 Clamp(const Vector3& value, const Vector3& min, const Vector3& max);
    static Vector4 Clamp(const Vector4& value, const Vector4& min, const Vector4& max);
    // Per component limited to [0, 1].
    static Vector2 Clamp01(const Vector2& value) { return Clamp(value, Vector2(0, 0), Vector2(1, 1)); }
    static Vector3 Clamp01(const Vector3& value) { return Clamp(value, Vector3::zero(), Vector3::one()); }
    static Vector4 Clamp01(const Vector4& value) { return Clamp(value, Vector4::zero(), Vector4::one()); }
    // a + (b - a) * t with t limited to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return Vector4::Lerp(a, b, t); }

private:
    // `op` applied to each of the N component pairs.
    template <int N, typename V, typename Op>
    static V PerComponent(V a, const V& b, Op op);
    template <typename V>
    static V Quadratic(V p0, V p1, V p2, float t);
    template <typename V>
    static V Cubic(V p0, V p1, V p2, V p3, float t);
};

template <int N, typename V, typename Op>
V VectorExtensions::PerComponent(V a, const V& b, Op op) {
    for (int i = 0; i < N; ++i) {
        a[i] = op(a[i], b[i]);
    }
    return a;
}

template <typename V>
V VectorExtensions::Quadratic(V p0, V p1, V p2, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

template <typename V>
V VectorExtensions::Cubic(V p0, V p1, V p2, V p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

}  // namespace Orrivane::Util
