/*
 * Turns Show and Hide into one directing between two fixed ends, alpha and scale 0 or 1. Direct
 * drops repeated requests, ends the directing still running, then either writes the end values at
 * once or starts a coroutine that writes them frame by frame. Both ways end in Finish, which
 * writes the exact end values before the callback runs.
 */
#include "framework/ui/popup/ShowHideDirector.h"

#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Mathf.h"

namespace Orrivane::UI::Popup {

using platform::AnimationCurve;
using platform::Keyframe;
using platform::Vector3;

void ShowHideDirector::Show(DoneCallback done, bool isImmediately) {
    Direct(true, std::move(done), isImmediately);
}

void ShowHideDirector::Hide(DoneCallback done, bool isImmediately) {
    Direct(false, std::move(done), isImmediately);
}

AnimationCurve ShowHideDirector::DefaultShowCurve() {
    return AnimationCurve({Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

AnimationCurve ShowHideDirector::DefaultHideCurve() {
    // With slopes 0 and 2 the curve reaches 0.25 at half time, where the show curve reaches 0.75.
    return AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 2.0f, 2.0f)});
}

void ShowHideDirector::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_canvasGroupList", _canvasGroupList);
    visitor.Field("_rawImageList", _rawImageList);
    visitor.Field("_imageList", _imageList);
    visitor.Field("_transforms", _transforms);
    visitor.Field("_duration", _duration);
    visitor.Field("_curveForShow", _curveForShow);
    visitor.Field("_curveForHide", _curveForHide);
}

void ShowHideDirector::Direct(bool shown, DoneCallback done, bool isImmediately) {
    // The flag lets a first Hide through although isShown_ already starts as false. An ignored
    // request drops its `done` without running it.
    if (_isSetToIsShown && isShown_ == shown) {
        return;
    }
    _isSetToIsShown = true;
    isShown_ = shown;
    // Must come before Arm, which would overwrite the interrupted directing's callback. That
    // callback runs here and already reads the new state from IsShown.
    _coDirecting.Interrupt(*this);
    const float endAlpha = shown ? 1.0f : 0.0f;
    const Vector3 endScale = shown ? Vector3::one() : Vector3::zero();
    _coDirecting.Arm(std::move(done));
    // A directing that ends at once is finished here rather than in a routine, so that a callback which
    // asks for the other state starts its directing after this one is forgotten.
    if (isImmediately || _duration <= 0.0f) {
        Finish(endAlpha, endScale);
        return;
    }
    // The begin values are the opposite ends, not the current ones, so a directing that interrupts
    // another still starts from full 0 or 1.
    _coDirecting.Start(
        *this, Co_Directing(1.0f - endAlpha, endAlpha, shown ? Vector3::zero() : Vector3::one(), endScale,
                            shown ? _curveForShow : _curveForHide));
}

platform::Routine ShowHideDirector::Co_Directing(float beginAlpha, float endAlpha, Vector3 beginScale,
                                                 Vector3 endScale, AnimationCurve curve) {
    // The ratio starts at 0 and stays below 1: a duration of 0.25 with frames of 0.1 writes 0, 0.4
    // and 0.8, and Finish then supplies the end.
    for (float t = 0.0f; t < _duration; t += platform::Time::deltaTime()) {
        const float ratio = t / _duration;
        WriteAlpha(beginAlpha + ratio * (endAlpha - beginAlpha));
        // Only the scale follows the curve, clamped so that an overshooting curve stops at the end
        // scale. Halfway through a default hide, alpha is 0.5 and scale 0.75.
        WriteScale(Vector3::Lerp(beginScale, endScale, platform::Mathf::Clamp01(curve.Evaluate(ratio))));
        co_await platform::NextFrame{};
    }
    Finish(endAlpha, endScale);
}

void ShowHideDirector::Finish(float endAlpha, Vector3 endScale) {
    WriteAlpha(endAlpha);
    WriteScale(endScale);
    _coDirecting.Finish();
}

void ShowHideDirector::WriteAlpha(float alpha) {
    for (const auto& group : _canvasGroupList) {
        if (group) {
            group->set_alpha(alpha);
        }
    }
    const auto writeColourAlpha = [alpha](platform::Graphic* graphic) {
        if (graphic != nullptr) {
            platform::Color color = graphic->color();
            color.a = alpha;
            graphic->set_color(color);
        }
    };
    for (const auto& image : _rawImageList) {
        writeColourAlpha(image.Get());
    }
    for (const auto& image : _imageList) {
        writeColourAlpha(image.Get());
    }
}

void ShowHideDirector::WriteScale(Vector3 scale) {
    for (const auto& target : _transforms) {
        if (target) {
            target->set_localScale(scale);
        }
    }
}

}  // namespace Orrivane::UI::Popup
