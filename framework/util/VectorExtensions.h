#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

#include "framework/util/MathUtil.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector2Int.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/runtime/maths/Vector3Int.h"
#include "platform/runtime/maths/Vector4.h"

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

    // The vector types an operation is offered for.
    template <typename V, typename... Allowed>
    static constexpr bool kOneOf = (std::is_same_v<V, Allowed> || ...);

    // a * b per component.
    static Vector3 Multiply(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
    static Vector4 Multiply(Vector4 a, Vector4 b) { return Vector4::Scale(a, b); }
    // a / b per component: floating (a zero divisor gives infinity or NaN), or truncated toward zero with
    // a zero divisor giving 0.
    template <typename V>
    requires kOneOf<V, Vector3, Vector4, Vector2Int, Vector3Int>
    static V Divide(V a, const V& b) {
        return PerComponent(a, b, [](auto x, auto y) { return Quotient(x, y); });
    }
    // The floating remainder with the sign of a, or a - (a / b) * b with a zero divisor giving a.
    template <typename V>
    requires kOneOf<V, Vector2, Vector3, Vector4, Vector2Int, Vector3Int>
    static V Remainder(V a, const V& b) {
        return PerComponent(a, b, [](auto x, auto y) { return Rest(x, y); });
    }
    // The quotient per component, the remainder into `result`.
    template <typename V>
    requires kOneOf<V, Vector2Int, Vector3Int>
    static V DivRem(const V& a, const V& b, V& result) {
        result = Remainder(a, b);
        return Divide(a, b);
    }
    // The sum of the squared component differences.
    template <typename V>
    requires kOneOf<V, Vector2, Vector3, Vector4>
    static float SqrDistance(const V& a, const V& b) { return (a - b).sqrMagnitude(); }
    // The quadratic Bezier point at t (not limited).
    template <typename V>
    requires kOneOf<V, Vector2, Vector3>
    static V CalcBezier(const V& p0, const V& p1, const V& p2, float t) {
        const float u = 1.0f - t;
        return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
    }
    // The cubic Bezier point at t (not limited).
    template <typename V>
    requires kOneOf<V, Vector2, Vector3>
    static V CalcBezier(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
        const float u = 1.0f - t;
        return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
    }
    // Per component: min below min, else max above max (lower bound first).
    template <typename V>
    requires kOneOf<V, Vector2, Vector3, Vector4>
    static V Clamp(const V& value, const V& min, const V& max) {
        V clamped = value;
        for (int i = 0; i < kSize<V>; ++i) {
            clamped[i] = platform::Mathf::Clamp(value[i], min[i], max[i]);
        }
        return clamped;
    }
    // Per component limited to [0, 1].
    template <typename V>
    requires kOneOf<V, Vector2, Vector3, Vector4>
    static V Clamp01(const V& value) { return Clamp(value, V(), Ones<V>()); }
    // a + (b - a) * t with t limited to [0, 1].
    template <typename V>
    requires kOneOf<V, Vector2, Vector3, Vector4>
    static V Lerp(const V& a, const V& b, float t) { return V::Lerp(a, b, t); }

private:
    template <typename V>
    static constexpr int kSize = std::is_same_v<V, Vector4> ? 4 : (kOneOf<V, Vector3, Vector3Int> ? 3 : 2);

    template <typename T>
    static T Quotient(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            return MathUtil::WrapDiv(a, b);
        } else {
            return a / b;
        }
    }
    template <typename T>
    static T Rest(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            T remainder{};
            MathUtil::DivRem(a, b, remainder);
            return remainder;
        } else {
            return std::fmod(a, b);
        }
    }
    template <typename V>
    static V Ones() {
        V ones;
        for (int i = 0; i < kSize<V>; ++i) {
            ones[i] = 1.0f;
        }
        return ones;
    }
    // `op` applied to each component pair.
    template <typename V, typename Op>
    static V PerComponent(V a, const V& b, Op op) {
        for (int i = 0; i < kSize<V>; ++i) {
            a[i] = op(a[i], b[i]);
        }
        return a;
    }
};

}  // namespace Orrivane::Util
