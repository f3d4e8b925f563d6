#pragma once

#include "framework/ui/widgets/EAnimationStyle.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::UIv2 {

// A bounce of a control when its button is clicked: the scale follows the curve times the control's own
// scale for the duration, and a new click starts it again from the beginning. The template wires the
// button's click to "OnClickButton".
class SimpleClickAnimation : public platform::Behaviour {
public:
    // How the control moves.
    EAnimationStyle _style = EAnimationStyle::Bounce;
    // Seconds of one bounce.
    float _duration = 0.25f;
    // Scale factor over normalised time.
    platform::AnimationCurve _curve = BasicCurve();

    // The shared curve: a rise from 1 to 1.2 at about 30 % of the time and back to 1.
    static platform::AnimationCurve BasicCurve();

    // Starts a bounce, stopping one that runs; nothing while the object is inactive or for another style.
    void OnClickButton();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The frames of one bounce.
    platform::Routine Co_PlayAnimation();

    platform::RoutineHandle _coPlayAnimation;
    platform::Vector3 _orgScale = platform::Vector3::one();
};

}  // namespace Orrivane::UIv2
