/*
 * Update drives two states: scaling reads the curve and writes the scale, resting only counts
 * time, so the object holds the pass's last factor meanwhile. A pass that ends moves to resting if
 * the drawn pause is above 0. The first pause is drawn in Start, each later one when a rest ends.
 */
#include "framework/ui/widgets/UISimpleScalerWithInterval.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Random.h"

namespace Orrivane::UI {

void UISimpleScalerWithInterval::Start() {
    _scaleTimer = 0.0f;
    _interval = DrawInterval();
    _intervalTimer = 0.0f;
    _orgScale = transform().localScale();
}

void UISimpleScalerWithInterval::Update() {
    const float seconds = platform::Time::deltaTime();
    if (_state == EState::Scaling) {
        Scale(seconds);
    } else {
        Rest(seconds);
    }
}

void UISimpleScalerWithInterval::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_scaleCurve", _scaleCurve);
    visitor.Field("_scalingDuration", _scalingDuration);
    visitor.Field("_intervalMin", _intervalMin);
    visitor.Field("_intervalMax", _intervalMax);
}

void UISimpleScalerWithInterval::Scale(float seconds) {
    const bool timeless = _scalingDuration <= 0.0f;
    _curScale = _scaleCurve.Evaluate(timeless ? 1.0f : _scaleTimer / _scalingDuration);
    transform().set_localScale(_orgScale * _curScale);
    _scaleTimer += seconds;
    if (!timeless && _scaleTimer < _scalingDuration) {
        return;
    }
    // The overshoot goes into the next pass: with a duration of 1, 1.03 leaves 0.03. A timeless
    // pass has nothing to subtract and restarts at 0.
    _scaleTimer = timeless ? 0.0f : _scaleTimer - _scalingDuration;
    if (_interval > 0.0f) {
        _state = EState::Interval;
    }
}

void UISimpleScalerWithInterval::Rest(float seconds) {
    _intervalTimer += seconds;
    if (_intervalTimer < _interval) {
        return;
    }
    // Time beyond the pause is dropped, and the next pass writes its first scale in the following
    // frame.
    _interval = DrawInterval();
    _intervalTimer = 0.0f;
    _state = EState::Scaling;
}

float UISimpleScalerWithInterval::DrawInterval() const {
    // A range of 0 to 2 gives no pause, and the shared generator is then left untouched.
    return _intervalMin > 0.0f && _intervalMax > 0.0f
               ? platform::Random::Shared().Range(_intervalMin, _intervalMax)
               : 0.0f;
}

}  // namespace Orrivane::UI
