/*
 * Evaluates an easing by splitting its enum value into a family and a variant. Only In curves are
 * stored; Evaluate derives Out and InOut by mirroring them, and it answers both ends itself, so
 * the curves see only times strictly between 0 and 1.
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/runtime/maths/Mathf.h"

namespace platform {

namespace {

using Curve = float (*)(float);

// The In half of a family, and the In half its InOut uses (Back and Elastic widen theirs there).
struct Family {
    Curve in;
    Curve inOfInOut;
};

float Power(float t, float exponent) {
    return Mathf::Pow(t, exponent);
}
float InSine(float t) {
    return 1.0f - Mathf::Cos(t * Mathf::PI / 2.0f);
}
float InQuad(float t) {
    return Power(t, 2.0f);
}
float InCubic(float t) {
    return Power(t, 3.0f);
}
float InQuart(float t) {
    return Power(t, 4.0f);
}
float InQuint(float t) {
    return Power(t, 5.0f);
}
float InExpo(float t) {
    // Near 0 this tends to 2^-10, about 0.001, not 0; Evaluate's early return gives the exact
    // start.
    return Mathf::Pow(2.0f, 10.0f * t - 10.0f);
}
float InCirc(float t) {
    return 1.0f - Mathf::Sqrt(1.0f - t * t);
}
float Elastic(float t, float shift, float period) {
    return -Mathf::Pow(2.0f, 10.0f * t - 10.0f) * Mathf::Sin((10.0f * t - shift) * 2.0f * Mathf::PI / period);
}
float InElastic(float t) {
    return Elastic(t, 10.75f, 3.0f);
}
float InElasticOfInOut(float t) {
    return Elastic(t, 11.125f, 4.5f);
}
float Back(float t, float overshoot) {
    return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
}
float InBack(float t) {
    return Back(t, 1.70158f);
}
float InBackOfInOut(float t) {
    return Back(t, 1.70158f * 1.525f);
}
// Four parabolas joined end to end. As 2.75 squared is 7.5625, the first reaches 1 at t = 1/2.75;
// the later ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// The rows must follow the family order of Ease, because Evaluate indexes them by position.
constexpr Family kFamilies[] = {
    {InSine, InSine},        {InQuad, InQuad},     {InCubic, InCubic}, {InQuart, InQuart},
    {InQuint, InQuint},      {InExpo, InExpo},     {InCirc, InCirc},   {InElastic, InElasticOfInOut},
    {InBack, InBackOfInOut}, {InBounce, InBounce},
};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f || ease == Ease::Linear) {
        return Mathf::Min(t, 1.0f);
    }
    // InOutCubic is 9 and InSine 1, so the index is 8: 8 / 3 picks row 2, Cubic, and 8 % 3 = 2
    // picks InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = kFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return family.in(t);
        case 1:
            return 1.0f - family.in(1.0f - t);
        default:
            // Each half runs the curve at double speed and half height. InOutQuad at 0.75 takes In
            // at 0.5, which is 0.25, and gives 1 - 0.125 = 0.875.
            return t < 0.5f ? family.inOfInOut(2.0f * t) / 2.0f
                            : 1.0f - family.inOfInOut(2.0f - 2.0f * t) / 2.0f;
    }
}

}  // namespace platform
