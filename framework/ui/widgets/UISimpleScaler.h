#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::UI {

// Pulses its object's scale between a smallest and a largest factor along a curve, looping.
class UISimpleScaler : public platform::Behaviour {
public:
    // Progress from the smallest to the largest factor over normalised time.
    platform::AnimationCurve _scaleCurve;
    float _minScale = 0.0f;
    float _maxScale = 0.0f;
    // Seconds of one pass; a pass of 0 or less shows the curve's end at every frame.
    float _scalingDuration = 1.0f;

    float MinScale() const { return _minScale; }
    void set_MinScale(float scale) { _minScale = scale; }
    float MaxScale() const { return _maxScale; }
    void set_MaxScale(float scale) { _maxScale = scale; }
    // The factor last applied.
    float CurrentScale() const { return _curScale; }

    void Start() override;
    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    float _curScale = 1.0f;
    float _scaleDist = 0.0f;
    float _timer = 0.0f;
    platform::Vector3 _orgScale = platform::Vector3::one();
};

}  // namespace Orrivane::UI
