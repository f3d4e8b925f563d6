/*
 * Maps a normalised time to an eased value through plain functions kept in a table that EaseType
 * indexes. Of does the lookup for every public call; the pair versions then run two eases through
 * JoinedAtMiddle or JoinedAt, which squeeze each into its own part of the time and value range.
 * ToAnimationCurve wraps the same calculation as a callable, and AnimationCurveJob samples it into
 * keys. Nothing here keeps changing state, so calls don't depend on one another.
 */
#include "framework/util/tween/EaseUtil.h"

#include <cmath>
#include <vector>

namespace Orrivane::Util {

namespace {

// Widens to double for the one step, rounds back once.
float Pow(float x, double power) {
    return static_cast<float>(std::pow(static_cast<double>(x), power));
}
float PowerOfTwo(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

constexpr float kOvershoot = 1.70158f;
// Must stay kOvershoot + 1: that difference of 1 is what brings BackIn(1) to 1 and BackOut(0) to
// 0.
constexpr float kOvershootPlusOne = 2.70158f;
// A quarter of the period, which puts the sine at its peak where the curve must meet its end:
// ElasticIn(1) is sin(quarter turn) * 1 = 1, and ElasticOut(0) is -1 + 1 = 0.
constexpr float kElasticShift = 0.075f;
// Widened from the float, so it carries the rounding of 0.3f and differs slightly from the double
// 0.3.
constexpr double kElasticPeriod = static_cast<double>(0.3f);

float Linear(float t) {
    return t;
}
float SineIn(float t) {
    return static_cast<float>(1.0 - std::cos(static_cast<double>(t) * EaseUtil::PI_HALF));
}
float SineOut(float t) {
    return static_cast<float>(std::sin(static_cast<double>(t) * EaseUtil::PI_HALF));
}
float QuadIn(float t) {
    return t * t;
}
float QuadOut(float t) {
    return -(t - 2.0f) * t;
}
float CubicIn(float t) {
    return Pow(t, 3.0);
}
float CubicOut(float t) {
    const float u = t - 1.0f;
    return u * (u * u) + 1.0f;
}
float QuartIn(float t) {
    return Pow(t, 4.0);
}
float QuartOut(float t) {
    const float u = t - 1.0f;
    // u is negative before t = 1, which std::pow accepts because the exponent is whole. At t =
    // 0.5, u is -0.5 and the result is 1 - 0.0625 = 0.9375.
    return -(u * Pow(u, 3.0) - 1.0f);
}
float QuintIn(float t) {
    return Pow(t, 5.0);
}
float QuintOut(float t) {
    const float u = t - 1.0f;
    return u * Pow(u, 4.0) + 1.0f;
}
float ExpoIn(float t) {
    return PowerOfTwo((t - 1.0f) * 10.0f);
}
float ExpoOut(float t) {
    // Starts at exactly 0 but ends at 1 - 2^-10, about 0.999, so t = 1 doesn't quite reach the end
    // value.
    return 1.0f - PowerOfTwo(t * -10.0f);
}
float CircIn(float t) {
    return -static_cast<float>(std::sqrt(static_cast<double>(1.0f - t * t)) - 1.0);
}
float CircOut(float t) {
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
float BackIn(float t) {
    // Negative until t passes about 0.63, where the bracket changes sign; at 0.5 it is 0.25 *
    // (1.35079 - 1.70158), about -0.088.
    return t * t * (kOvershootPlusOne * t - kOvershoot);
}
float BackOut(float t) {
    const float u = t - 1.0f;
    return u * u * (kOvershootPlusOne * u + kOvershoot) + 1.0f;
}
float ElasticIn(float t) {
    const float u = t - 1.0f;
    const double shifted = static_cast<double>(u - kElasticShift);
    return static_cast<float>(std::sin(shifted * -EaseUtil::TAU / kElasticPeriod) *
                              std::pow(2.0, static_cast<double>(10.0f * u)));
}
float ElasticOut(float t) {
    const double shifted = static_cast<double>(t - kElasticShift);
    return static_cast<float>(std::sin(shifted * EaseUtil::TAU / kElasticPeriod) *
                                  std::pow(2.0, static_cast<double>(-10.0f * t)) +
                              1.0);
}
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 0.363636f) {
        return t * k * t;
    }
    if (t < 0.727273f) {
        const float d = t - 0.545455f;
        return d * (d * k) + 0.75f;
    }
    if (t < 0.909091f) {
        const float d = t - 0.818182f;
        return d * (d * k) + 0.9375f;
    }
    const float d = t - 0.954545f;
    return d * (d * k) + 0.984375f;
}
float BounceIn(float t) {
    // BounceOut turned by half a turn, so its tiny excess at 1 makes BounceIn(0) fall a hair below
    // 0.
    return 1.0f - BounceOut(1.0f - t);
}

float JoinedAtMiddle(EaseUtil::Function a, EaseUtil::Function b, float t) {
    return t < 0.5f ? a(t + t) * 0.5f : b(t + t - 1.0f) * 0.5f + 0.5f;
}
// With p = 0.25 and t = 0.5, b runs at 0.25 / 0.75 = 0.333; for QuadOut that is 0.556, scaled to
// 0.667. p = 1 would divide 0 by 0 at t = 1.
float JoinedAt(EaseUtil::Function a, EaseUtil::Function b, float t, float p) {
    return t < p ? a(t / p) * p : (1.0f - p) * b((t - p) / (1.0f - p)) + p;
}

}  // namespace

// The order must match the EaseType values, and the size must grow with them: an entry left out at
// the end would be a null pointer that Of still returns.
const std::array<EaseUtil::Function, 21> EaseUtil::Functions = {
    Linear, SineIn,  SineOut, QuadIn,  QuadOut, CubicIn, CubicOut,  QuartIn,    QuartOut, QuintIn,   QuintOut,
    ExpoIn, ExpoOut, CircIn,  CircOut, BackIn,  BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut,
};

float EaseUtil::Interpolate(EaseType type, float t) {
    return Of(type)(t);
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t) {
    return JoinedAtMiddle(Of(typeA), Of(typeB), t);
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    return JoinedAt(Of(typeA), Of(typeB), t, p);
}

void EaseUtil::ToAnimationCurve(platform::AnimationCurve* curve, EaseType type, std::uint16_t keyCount,
                                platform::WeightedMode weightedMode) {
    // Of runs before the null test on the curve, so an EaseType outside the table throws even when
    // curve is null.
    AnimationCurveJob(curve, Of(type), keyCount, weightedMode);
}

void EaseUtil::ToAnimationCurve(platform::AnimationCurve* curve, EaseType typeA, EaseType typeB,
                                std::uint16_t keyCount, platform::WeightedMode weightedMode) {
    const Function a = Of(typeA);
    const Function b = Of(typeB);
    AnimationCurveJob(
        curve, [a, b](float t) { return JoinedAtMiddle(a, b, t); }, keyCount, weightedMode);
}

void EaseUtil::ToAnimationCurve(platform::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p,
                                std::uint16_t keyCount, platform::WeightedMode weightedMode) {
    const Function a = Of(typeA);
    const Function b = Of(typeB);
    AnimationCurveJob(
        curve, [a, b, p](float t) { return JoinedAt(a, b, t, p); }, keyCount, weightedMode);
}

EaseUtil::Function EaseUtil::Of(EaseType type) {
    return Functions.at(static_cast<std::size_t>(static_cast<std::uint32_t>(type)));
}

void EaseUtil::AnimationCurveJob(platform::AnimationCurve* curve, const std::function<float(float)>& ease,
                                 std::uint16_t keyCount, platform::WeightedMode weightedMode) {
    if (curve == nullptr) {
        return;
    }
    const int n = keyCount < 2 ? 2 : keyCount;
    const double step = 1.0 / n;
    const auto key = [&](float time) {
        platform::Keyframe made(time, ease(time), 0.0f, 0.0f);
        made.inWeight = 0.0f;
        made.outWeight = 0.0f;
        made.weightedMode = weightedMode;
        return made;
    };
    std::vector<platform::Keyframe> keys;
    keys.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n - 1; ++i) {
        // Multiplying in double for each key, instead of adding up steps, keeps rounding errors
        // from building up. With 5 keys the times are 0, 0.2, 0.4, 0.6 and then 1.
        keys.push_back(key(static_cast<float>(step * i)));
    }
    keys.push_back(key(1.0f));
    curve->set_keys(std::move(keys));
}

}  // namespace Orrivane::Util
