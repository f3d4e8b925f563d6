#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::UI {

// Scales its object along a curve for one pass, then rests for a random pause, and again; without a
// pause range the passes follow each other without a break.
class UISimpleScalerWithInterval : public platform::Behaviour {
public:
    // Whether it is scaling or resting.
    enum class EState { Scaling = 0, Interval = 1 };

    // Scale factor over normalised time.
    platform::AnimationCurve _scaleCurve;
    // Seconds of one pass; a pass of 0 or less shows the curve's end and ends at once.
    float _scalingDuration = 1.0f;
    // Range of the pause in seconds; pauses happen only when both are above 0.
    float _intervalMin = 0.0f;
    float _intervalMax = 0.0f;

    // The factor last applied.
    float CurrentScale() const { return _curScale; }
    EState State() const { return _state; }

    void Start() override;
    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // One frame of scaling; to the pause when the pass ends and there is one.
    void Scale(float seconds);
    // One frame of resting; to the next pass with a new pause when it is over.
    void Rest(float seconds);
    // A pause from the range, or 0 without one.
    float DrawInterval() const;

    float _curScale = 1.0f;
    float _scaleTimer = 0.0f;
    float _interval = 0.0f;
    float _intervalTimer = 0.0f;
    platform::Vector3 _orgScale = platform::Vector3::one();
    EState _state = EState::Scaling;
};

}  // namespace Orrivane::UI
