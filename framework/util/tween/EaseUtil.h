#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "framework/util/MathUtil.h"
#include "framework/util/tween/EaseType.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/WeightedMode.h"

namespace Orrivane::Util {

// Easing functions over a normalised time, evaluated one by one, joined in pairs, or baked into an
// animation curve. Inputs are neither clamped nor checked, so values outside 0..1 follow the formulas (the
// circular eases answer NaN where their root has no real value). Each function keeps to the float and
// double steps it was tuned with, so that the ends land where the designers saw them: ExpoIn(0) is 2^-10,
// BounceOut(1) is 1.0000002.
class EaseUtil {
public:
    using Function = float (*)(float);

    static constexpr double PI_HALF = MathUtil::PI_HALF;
    static constexpr double TAU = MathUtil::TAU;

    // The functions by EaseType value.
    static const std::array<Function, 21> Functions;

    // The ease at t; an EaseType outside the table throws std::out_of_range.
    static float Interpolate(EaseType type, float t);
    // A for the first half (A(2t) / 2), B for the second (0.5 + B(2t - 1) / 2); t = 0.5 takes B.
    static float Interpolate(EaseType typeA, EaseType typeB, float t);
    // A up to p (A(t / p) * p), B from p on ((1 - p) * B((t - p) / (1 - p)) + p); 0 < p < 1 expected.
    static float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

    // Replaces the keys of `curve` (nothing happens when it is null) with keyCount samples of the ease, at
    // least two, with flat tangents, zero weights and `weightedMode`.
    static void ToAnimationCurve(platform::AnimationCurve* curve, EaseType type, std::uint16_t keyCount,
                                 platform::WeightedMode weightedMode = platform::WeightedMode::Both);
    static void ToAnimationCurve(platform::AnimationCurve* curve, EaseType typeA, EaseType typeB,
                                 std::uint16_t keyCount,
                                 platform::WeightedMode weightedMode = platform::WeightedMode::Both);
    static void ToAnimationCurve(platform::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p,
                                 std::uint16_t keyCount,
                                 platform::WeightedMode weightedMode = platform::WeightedMode::Both);

private:
    // The table entry of `type`.
    static Function Of(EaseType type);
    // Keys at 0, 1/n, ..., (n - 2)/n and 1: the last interval is twice the others, as curves baked by
    // earlier builds have it.
    static void AnimationCurveJob(platform::AnimationCurve* curve, const std::function<float(float)>& ease,
                                  std::uint16_t keyCount, platform::WeightedMode weightedMode);
};

}  // namespace Orrivane::Util
