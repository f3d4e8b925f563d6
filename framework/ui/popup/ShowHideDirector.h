#pragma once

#include <vector>

#include "framework/ui/popup/PendingDirecting.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RawImage.h"

namespace Orrivane::UI::Popup {

// Fades and scales a popup in and out: its canvas groups and the colour alpha of its images go from 0 to
// 1 (or back) in a straight line over the duration, its transforms from scale zero to one (or back) along
// the show (or hide) curve. The state flips when asked, not when the directing ends; asking for the state
// already asked for is ignored, except the very first time.
class ShowHideDirector : public platform::Behaviour {
public:
    // Called when a directing is over.
    using DoneCallback = PendingDirecting::DoneCallback;

    // Alpha targets.
    std::vector<platform::Ref<platform::CanvasGroup>> _canvasGroupList;
    // Alpha targets (colour alpha).
    std::vector<platform::Ref<platform::RawImage>> _rawImageList;
    // Alpha targets (colour alpha).
    std::vector<platform::Ref<platform::Image>> _imageList;
    // Local-scale targets.
    std::vector<platform::Ref<platform::Transform>> _transforms;
    // Seconds of one directing; the project's default where the template sets none.
    float _duration = 0.25f;
    // Scale progress over normalised time when showing: an ease-out unless the template sets one.
    platform::AnimationCurve _curveForShow = DefaultShowCurve();
    // Scale progress over normalised time when hiding: the show default's mirror unless the template sets
    // one.
    platform::AnimationCurve _curveForHide = DefaultHideCurve();

    // Directs towards alpha 1 and scale one; `done` (may be empty) runs when it is over, inside the call
    // when `isImmediately` or the duration is 0 or less.
    void Show(DoneCallback done = {}, bool isImmediately = false);
    // Directs towards alpha 0 and scale zero, likewise.
    void Hide(DoneCallback done = {}, bool isImmediately = false);
    // Sets the duration of later directings.
    void SetDuration(float duration) { _duration = duration; }
    // The state last asked for.
    bool IsShown() const { return isShown_; }
    void set_IsShown(bool shown) { isShown_ = shown; }

    // The default show curve: 2t - t², from 0 to 1 with no overshoot.
    static platform::AnimationCurve DefaultShowCurve();
    // Its mirror in time, t², so that a popup leaves the way it came.
    static platform::AnimationCurve DefaultHideCurve();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Flips the state to `shown` and directs there; nothing when that state was asked for already.
    void Direct(bool shown, DoneCallback done, bool isImmediately);
    // The frames of one directing, from the begin values to the end values.
    platform::Routine Co_Directing(float beginAlpha, float endAlpha, platform::Vector3 beginScale,
                                   platform::Vector3 endScale, platform::AnimationCurve curve);
    // Writes the end values, forgets the directing and calls its callback.
    void Finish(float endAlpha, platform::Vector3 endScale);
    // Writes `alpha` to every alpha target.
    void WriteAlpha(float alpha);
    // Writes `scale` as local scale to every transform target.
    void WriteScale(platform::Vector3 scale);

    // The directing that runs and its callback.
    PendingDirecting _coDirecting;
    // A first Show or Hide has been given.
    bool _isSetToIsShown = false;
    bool isShown_ = false;
};

}  // namespace Orrivane::UI::Popup
