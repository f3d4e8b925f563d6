/*
 * Wrapping, floored division, curve and range-mapping helpers that keep no state. The integer
 * Repeat overloads compute in double through the floating versions and saturate on the way back,
 * and the value-mapping lerp builds on the percentage function.
 */
#include "framework/util/MathUtil.h"

#include <cmath>

#include "platform/runtime/maths/Mathf.h"

namespace Orrivane::Util {

double MathUtil::Repeat(double t, double length) {
    // Floor makes negative input wrap upward: t = -1 with length 4 gives -1 + 4 = 3. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

double MathUtil::PingPong(double t, double length) {
    // With length 4, t = 5 repeats over 8 as 5, and 4 - |5 - 4| gives 3, one step back from the
    // peak.
    return length - std::abs(Repeat(t, 2.0 * length) - length);
}

int MathUtil::Repeat(int point, int length, bool isMirror) {
    return static_cast<int>(
        Repeat(static_cast<std::int64_t>(point), static_cast<std::int64_t>(length), isMirror));
}

std::int64_t MathUtil::Repeat(std::int64_t point, std::int64_t length, bool isMirror) {
    const double p = static_cast<double>(point);
    const double l = static_cast<double>(length);
    return platform::Number::Saturate<std::int64_t>(isMirror ? PingPong(p, l) : Repeat(p, l));
}

float MathUtil::DivRem(float a, float b, float& result) {
    // Flooring differs from truncation for negatives: -7 by 3 gives quotient -3 and remainder 2.
    const float quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

double MathUtil::DivRem(double a, double b, double& result) {
    const double quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

platform::Vector3 MathUtil::Calc_Bezier(platform::Vector3 start, platform::Vector3 middle,
                                        platform::Vector3 end, float factor) {
    const float rest = 1.0f - factor;
    return start * (rest * rest) + middle * (2.0f * rest * factor) + end * (factor * factor);
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Nearly equal ends are handled apart to avoid dividing by almost zero.
    if (platform::Mathf::Approximately(a, b)) {
        return factor < a ? 0.0f : 1.0f;
    }
    return platform::Mathf::Clamp01((factor - a) / (b - a));
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * platform::Mathf::Clamp01(Calc_Percent_Between_A_and_B(a, b, factor));
}

int MathUtil::PowInt(int value, int pow) {
    // Squaring gives the same wrapped product as pow multiplications, in log(pow) steps.
    int result = 1;
    // For 3 to the power 5 (binary 101), result becomes 3, base goes 9 then 81, and result ends at
    // 3 * 81 = 243.
    for (int base = value; pow > 0; pow >>= 1) {
        if ((pow & 1) != 0) {
            result = WrapMul(result, base);
        }
        base = WrapMul(base, base);
    }
    return result;
}

}  // namespace Orrivane::Util
