#pragma once

#include <string>

#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationToken.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"

namespace platform {

// How one tween or sequence plays, as its chained setters leave it.
struct TweenSettings {
    // Seconds of one loop; for a speed-based tween, units a second until it starts.
    float duration = 0.0f;
    // Seconds to wait before the first loop.
    float delay = 0.0f;
    // How many loops play; -1 loops for ever.
    int loops = 1;
    // How the loops after the first play.
    LoopType loopType = LoopType::Restart;
    // The easing, unless `curve` is set.
    Ease ease = Ease::OutQuad;
    // An easing of the caller's own, in place of `ease`.
    EaseCurve curve;
    // Reads real time, so that the time scale (0 included) does not slow it.
    bool unscaled = false;
    // The end is an offset from the start.
    bool relative = false;
    // `duration` is a speed: the tween lasts its distance divided by it.
    bool speedBased = false;
    // Killed as soon as it completes.
    bool autoKill = true;
    // A name that Tweens::Kill(id) finds it by.
    std::string id;
    // The object it changes: Tweens::Kill(target) finds it by it, and its destruction ends it silently.
    Ref<Object> target;
    // An owner it lives no longer than: its destruction ends the tween silently.
    Ref<Object> link;
    // With LinkBehaviour::KillOnDisable, the owner's disable token: its cancellation ends the tween silently.
    CancellationToken linkDisabled;
};

}  // namespace platform
