/*
 * A click restarts a single routine that writes the local scale each frame as the scale captured
 * in Awake times the curve's factor. Awake has to run before the rest, since OnEnable, the frames
 * and the routine's last step all build on that captured scale. Disabling stops the routine
 * wherever it is, and the next enable puts the scale back.
 */
#include "framework/ui/widgets/SimpleClickAnimation.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::UIv2 {

platform::AnimationCurve SimpleClickAnimation::BasicCurve() {
    const auto key = [](float time, float value, float tangent, float inWeight, float outWeight) {
        platform::Keyframe keyframe(time, value, tangent, tangent);
        keyframe.inWeight = inWeight;
        keyframe.outWeight = outWeight;
        return keyframe;
    };
    return platform::AnimationCurve({key(0.0f, 1.0f, 1.485121f, 0.0f, 0.1287549f),
                                     key(0.2984212f, 1.200003f, 0.01557483f, 0.3333333f, 0.05951206f),
                                     key(1.0f, 1.0f, -0.5665656f, 0.09043368f, 0.0f)});
}

void SimpleClickAnimation::OnClickButton() {
    if (!gameObject().activeInHierarchy() || _style != EAnimationStyle::Bounce) {
        return;
    }
    // Without this stop two routines would write the scale in the same frames.
    StopCoroutine(_coPlayAnimation);
    _coPlayAnimation = StartCoroutine(Co_PlayAnimation());
}

void SimpleClickAnimation::Awake() {
    _orgScale = transform().localScale();
}

void SimpleClickAnimation::OnEnable() {
    transform().set_localScale(_orgScale);
}

void SimpleClickAnimation::OnDisable() {
    StopCoroutine(_coPlayAnimation);
    _coPlayAnimation = {};
}

void SimpleClickAnimation::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_style", _style);
    visitor.Field("_duration", _duration);
    visitor.Field("_curve", _curve);
}

platform::Routine SimpleClickAnimation::Co_PlayAnimation() {
    for (float t = 0.0f; t < _duration; t += platform::Time::deltaTime()) {
        // With a duration of 0.25, t = 0.125 reads the curve at 0.5; a duration of 0 or less never
        // enters the loop, so nothing divides by zero.
        transform().set_localScale(_orgScale * _curve.Evaluate(t / _duration));
        co_await platform::NextFrame{};
    }
    // The loop ends without reading the curve at 1, so the resting scale is set here exactly.
    transform().set_localScale(_orgScale);
}

}  // namespace Orrivane::UIv2
