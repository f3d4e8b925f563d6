/*
 * Start captures the object's own scale and the distance between the two factors, which Update
 * needs. Each Update turns the timer into a factor through the curve, writes the scale and only
 * then advances the timer, so the first frame shows the curve's start.
 */
#include "framework/ui/widgets/UISimpleScaler.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"

namespace Orrivane::UI {

void UISimpleScaler::Start() {
    _timer = 0.0f;
    _curScale = _minScale;
    _scaleDist = _maxScale - _minScale;
    _orgScale = transform().localScale();
}

void UISimpleScaler::Update() {
    // A pass without duration has no time to run through: it is always at its end.
    const float ratio = _scalingDuration > 0.0f ? _timer / _scalingDuration : 1.0f;
    // With factors 0.8 and 1.2, a curve value of 0.5 gives 0.8 + 0.5 * 0.4 = 1.
    _curScale = _minScale + _scaleCurve.Evaluate(ratio) * _scaleDist;
    transform().set_localScale(_orgScale * _curScale);
    _timer += platform::Time::deltaTime();
    if (_scalingDuration <= 0.0f) {
        _timer = 0.0f;
    } else if (_timer > _scalingDuration) {
        // Subtracting keeps the overshoot: with a duration of 1, a timer of 1.02 goes on at 0.02.
        _timer -= _scalingDuration;
    }
}

void UISimpleScaler::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_scaleCurve", _scaleCurve);
    visitor.Field("_minScale", _minScale);
    visitor.Field("_maxScale", _maxScale);
    visitor.Field("_scalingDuration", _scalingDuration);
}

}  // namespace Orrivane::UI
