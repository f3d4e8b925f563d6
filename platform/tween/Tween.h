#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LinkBehaviour.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class Object;

// The caller's handle on a tween or sequence, copied freely. Its setters chain
// (`Tweens::DOMove(t, to, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo).OnComplete(fn)`) and are
// meant for before the tween starts; ease, callbacks and speed may change later too. Once the tween is
// killed every call does nothing and every question answers "not active". The calls that play, pause or
// end a tween leave a tween inside a sequence alone: its sequence decides.
class Tween {
protected:
    std::weak_ptr<TweenCore> core_;

public:
    // A handle on nothing, as inert as a killed tween's.
    Tween() = default;
    // A handle on `core`.
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // One of the standard eases (tweens start with OutQuad, sequences with Linear).
    Tween& SetEase(Ease ease);
    // An easing of the caller's own, such as an animation curve.
    Tween& SetEase(EaseCurve curve);
    // Seconds to wait before the first loop.
    Tween& SetDelay(float seconds);
    // Plays `loops` loops (-1 for ever) of the kind `type`.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // With `unscaled`, runs on real time, so the time scale (0 included) does not slow it.
    Tween& SetUpdate(bool unscaled);
    // The end is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    // The duration given is a speed in units a second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Whether it is killed as soon as it completes (it is, unless told otherwise).
    Tween& SetAutoKill(bool autoKill);
    // A name that Tweens::Kill(id) finds it by.
    Tween& SetId(std::string id);
    // The object Tweens::Kill(target) finds it by; its destruction ends the tween without calls.
    Tween& SetTarget(Object* target);
    // An owner the tween lives no longer than (a game object or a component): its destruction, and with
    // KillOnDisable its deactivation too, ends the tween without calls.
    Tween& SetLink(Object* owner, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    // Path tweens: turns the object to face the point `lookAhead` (a fraction of the path) ahead.
    Tween& SetLookAt(float lookAhead);

    // Once, when it first plays after its delay.
    Tween& OnStart(std::function<void()> callback);
    // When it first plays after its delay, and each time it resumes from a pause.
    Tween& OnPlay(std::function<void()> callback);
    // After each change of its value.
    Tween& OnUpdate(std::function<void()> callback);
    // At the end of each loop.
    Tween& OnStepComplete(std::function<void()> callback);
    // When its last loop ends, or Complete sends it there.
    Tween& OnComplete(std::function<void()> callback);
    // When it is killed by a call or by its auto-kill (not when its target or owner dies).
    Tween& OnKill(std::function<void()> callback);
    // Path tweens: each waypoint reached, in order, with its index (0 is where the path began).
    Tween& OnWaypointChange(std::function<void(int)> callback);

    // Resumes after a pause.
    void Play() const;
    // Stops its clock where it is.
    void Pause() const;
    // Back to the start values and the start of the delay, playing.
    void Restart() const;
    // Straight to the end of the last loop, with its calls (endless loops have no end: nothing happens).
    void Complete() const;
    // Ends it; with `complete`, completes it first.
    void Kill(bool complete = false) const;
    // To `seconds` after the delay; paused there unless `andPlay`.
    void Goto(float seconds, bool andPlay = false) const;

    // Not yet killed.
    bool IsActive() const;
    // Active, not paused and not at its end.
    bool IsPlaying() const;
    // At the end of its last loop.
    bool IsComplete() const;
    // Loops finished so far.
    int CompletedLoops() const;

    // For routines: `co_await tween.WaitForCompletion()` resumes on the first frame after the tween
    // completed or was killed.
    WaitUntil WaitForCompletion() const;
    // For tasks: ends on the first frame after the tween completed or was killed.
    Task<void> AsyncWaitForCompletion() const;

    // The tween itself while it lives, else nullptr.
    std::shared_ptr<TweenCore> core() const;

private:
    Tween& Change(const std::function<void(TweenCore&)>& change);
    Tween& SetCallback(std::function<void()> TweenCallbacks::*slot, std::function<void()> callback);
    void Control(const std::function<void(TweenCore&)>& control) const;
    std::function<bool()> Finished() const;
};

}  // namespace platform
