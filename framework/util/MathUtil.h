#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/runtime/maths/Vector3.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Util {

// Scalar helpers of the framework. Integer results are defined where C++ arithmetic would overflow:
// they wrap in two's complement, and a floating value turned into an integer saturates (NaN gives 0), as
// the managed runtime the framework was written for answers.
class MathUtil {
public:
    // Half of pi.
    static constexpr double PI_HALF = 1.5707963267948966;
    // A whole turn in radians.
    static constexpr double TAU = 6.283185307179586;
    // The golden ratio.
    static constexpr double PHI = 1.618033988749895;
    // The square root of two.
    static constexpr double SQRT2 = 1.4142135623730951;

    // Whether the lowest bit is set (negative odd numbers are odd).
    template <std::integral T>
    static constexpr bool IsOdd(T num) {
        return (num & 1) != 0;
    }
    // `min` below `min`, else `max` above `max`; the lower bound is tested first.
    template <typename T>
    requires std::is_arithmetic_v<T>
    static constexpr T Clamp(T value, T min, T max) {
        return value < min ? min : (value > max ? max : value);
    }
    // `value` limited to [0, 1].
    static constexpr double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }
    // a + t * (b - a) with t limited to [0, 1]; b - a wraps in the integer type, the result truncates.
    static int Lerp(int a, int b, float t) { return LerpInteger(a, b, t); }
    static int Lerp(int a, int b, double t) { return LerpInteger(a, b, t); }
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t) { return LerpInteger(a, b, t); }
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, double t) { return LerpInteger(a, b, t); }
    static double Lerp(double a, double b, double t) { return a + ClampT(t) * (b - a); }
    // t wrapped into [0, length].
    static double Repeat(double t, double length);
    // t bounced between 0 and length.
    static double PingPong(double t, double length);
    // PingPong or Repeat of an integer point, truncated.
    static int Repeat(int point, int length, bool isMirror);
    static std::int64_t Repeat(std::int64_t point, std::int64_t length, bool isMirror);
    // The quotient truncated toward zero, the remainder into `result`; a zero divisor gives 0 and `a`.
    template <std::integral T>
    static T DivRem(T a, T b, T& result);
    // floor(a / b), the remainder (with the sign of b) into `result`.
    static float DivRem(float a, float b, float& result);
    static double DivRem(double a, double b, double& result);
    // The squared distance of two points.
    static float SqrDistance(platform::Vector3 a, platform::Vector3 b) { return (a - b).sqrMagnitude(); }
    // The quadratic Bezier point at `factor` (not limited).
    static platform::Vector3 Calc_Bezier(platform::Vector3 start, platform::Vector3 middle,
                                         platform::Vector3 end, float factor);
    // Where `factor` lies from a to b, limited to [0, 1]; equal ends answer 0 below a, else 1.
    static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
    // `factor` in [a, b] mapped onto [aValue, bValue], the end values held outside.
    static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);
    // `value` to the power `pow` in wrapping 32-bit arithmetic; 1 for pow <= 0.
    static int PowInt(int value, int pow);

    // Two's-complement sum, difference and product, defined for every pair.
    template <std::integral T>
    static constexpr T WrapAdd(T a, T b) {
        return static_cast<T>(Unsigned(a) + Unsigned(b));
    }
    template <std::integral T>
    static constexpr T WrapSub(T a, T b) {
        return static_cast<T>(Unsigned(a) - Unsigned(b));
    }
    template <std::integral T>
    static constexpr T WrapMul(T a, T b) {
        return static_cast<T>(Unsigned(a) * Unsigned(b));
    }
    // a / b truncated toward zero; 0 for a zero divisor and the wrapped minimum for minimum / -1.
    template <std::integral T>
    static constexpr T WrapDiv(T a, T b);

private:
    template <std::integral T>
    static constexpr std::make_unsigned_t<T> Unsigned(T value) {
        return static_cast<std::make_unsigned_t<T>>(value);
    }
    template <std::floating_point F>
    static constexpr F ClampT(F t) {
        return Clamp(t, F{0}, F{1});
    }
    // The sum is taken in the floating type of t before it truncates into T.
    template <std::integral T, std::floating_point F>
    static T LerpInteger(T a, T b, F t);
};

template <std::integral T, std::floating_point F>
T MathUtil::LerpInteger(T a, T b, F t) {
    const F sum = static_cast<F>(a) + ClampT(t) * static_cast<F>(WrapSub(b, a));
    return platform::Number::Saturate<T>(static_cast<double>(sum));
}

template <std::integral T>
constexpr T MathUtil::WrapDiv(T a, T b) {
    if (b == 0) {
        return 0;
    }
    if constexpr (std::is_signed_v<T>) {
        if (b == -1) {
            return WrapSub(T{0}, a);
        }
    }
    return static_cast<T>(a / b);
}

template <std::integral T>
T MathUtil::DivRem(T a, T b, T& result) {
    const T quotient = WrapDiv(a, b);
    result = WrapSub(a, WrapMul(quotient, b));
    return quotient;
}

}  // namespace Orrivane::Util
