/*
 * Gives callers a weak handle through which they set up, control and question a tween. Setters go
 * through Change and commands through Control, and both act only if core() finds a live tween, so
 * a stale handle does no harm and chains still work. Setters write straight into the core's
 * settings and callbacks, which the core reads as it plays, while commands leave it to the core to
 * refuse nested tweens. Waiting is done by polling a predicate that does not depend on the
 * handle's lifetime.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/core/objects/Component.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/tween/Tweener.h"

namespace platform {

// A killed tween counts as gone even while something still holds it, such as the manager's list
// before its next clean-up.
std::shared_ptr<TweenCore> Tween::core() const {
    auto core = core_.lock();
    return core && !core->killed() ? core : nullptr;
}

Tween& Tween::Change(const std::function<void(TweenCore&)>& change) {
    Control(change);
    return *this;
}

// `slot` picks the member of TweenCallbacks to fill. The new callback replaces the earlier one;
// they do not add up.
Tween& Tween::SetCallback(std::function<void()> TweenCallbacks::*slot, std::function<void()> callback) {
    return Change([slot, &callback](TweenCore& core) { core.callbacks.*slot = std::move(callback); });
}

// Const because it changes the tween, not the handle. The local shared pointer keeps the tween
// alive until `control` returns, even if a callback inside lets go of it.
void Tween::Control(const std::function<void(TweenCore&)>& control) const {
    if (const auto core = this->core()) {
        control(*core);
    }
}

Tween& Tween::SetEase(Ease ease) {
    return Change([ease](TweenCore& core) {
        core.settings.ease = ease;
        // A curve takes precedence over `ease` when the fraction is worked out, so one set earlier
        // has to be cleared or this ease would have no effect.
        core.settings.curve = nullptr;
    });
}

Tween& Tween::SetEase(EaseCurve curve) {
    return Change([&curve](TweenCore& core) { core.settings.curve = std::move(curve); });
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays become 0.
    return Change([seconds](TweenCore& core) { core.settings.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Change([loops, type](TweenCore& core) {
        // Any negative count means endless and 0 means a single loop: -5 becomes -1, 0 becomes 1,
        // 3 stays 3.
        core.settings.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core.settings.loopType = type;
    });
}

Tween& Tween::SetUpdate(bool unscaled) {
    return Change([unscaled](TweenCore& core) { core.settings.unscaled = unscaled; });
}

Tween& Tween::SetRelative(bool relative) {
    return Change([relative](TweenCore& core) { core.settings.relative = relative; });
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    return Change([speedBased](TweenCore& core) { core.settings.speedBased = speedBased; });
}

Tween& Tween::SetAutoKill(bool autoKill) {
    return Change([autoKill](TweenCore& core) { core.settings.autoKill = autoKill; });
}

Tween& Tween::SetId(std::string id) {
    return Change([&id](TweenCore& core) { core.settings.id = std::move(id); });
}

Tween& Tween::SetTarget(Object* target) {
    return Change([target](TweenCore& core) { core.settings.target = target; });
}

Tween& Tween::SetLink(Object* owner, LinkBehaviour behaviour) {
    CancellationToken disabled;
    if (behaviour == LinkBehaviour::KillOnDisable) {
        // An object takes part while its transform does.
        auto* component = dynamic_cast<Component*>(owner);
        if (auto* object = dynamic_cast<GameObject*>(owner)) {
            component = &object->transform();
        }
        // A null owner, or one that is neither a component nor a game object, leaves the token as
        // constructed.
        if (component != nullptr) {
            disabled = component->GetCancellationTokenOnDisable();
        }
    }
    // Both fields are written each time, so linking again with KillOnDestroy also replaces the
    // disable token of an earlier link.
    return Change([owner, disabled](TweenCore& core) {
        core.settings.link = owner;
        core.settings.linkDisabled = disabled;
    });
}

Tween& Tween::SetLookAt(float lookAhead) {
    return Change([lookAhead](TweenCore& core) {
        // Sequences and tweeners without a plugin ignore the call. For a path, a negative value
        // turns the looking off, since PathPlugin::Apply checks for it.
        const auto* tweener = dynamic_cast<const Tweener*>(&core);
        if (tweener != nullptr && tweener->plugin() != nullptr) {
            tweener->plugin()->SetLookAhead(lookAhead);
        }
    });
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onStart, std::move(callback));
}

Tween& Tween::OnPlay(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onPlay, std::move(callback));
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onUpdate, std::move(callback));
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onStepComplete, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onComplete, std::move(callback));
}

Tween& Tween::OnKill(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onKill, std::move(callback));
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
    // Set directly because this callback takes an int, which SetCallback's slot type does not
    // allow.
    return Change([&callback](TweenCore& core) { core.callbacks.onWaypointChange = std::move(callback); });
}

void Tween::Play() const {
    Control([](TweenCore& core) { core.Play(); });
}

void Tween::Pause() const {
    Control([](TweenCore& core) { core.Pause(); });
}

void Tween::Restart() const {
    Control([](TweenCore& core) { core.Restart(); });
}

void Tween::Complete() const {
    Control([](TweenCore& core) { core.Complete(); });
}

void Tween::Kill(bool complete) const {
    Control([complete](TweenCore& core) { core.Kill(complete); });
}

void Tween::Goto(float seconds, bool andPlay) const {
    Control([seconds, andPlay](TweenCore& core) { core.GotoPosition(seconds, andPlay); });
}

bool Tween::IsActive() const {
    return core() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto core = this->core();
    return core && core->playing();
}

bool Tween::IsComplete() const {
    const auto core = this->core();
    return core && core->complete();
}

int Tween::CompletedLoops() const {
    const auto core = this->core();
    return core ? core->completedLoops() : 0;
}

// Captures the weak pointer by value, so the predicate may outlive this handle and does not keep
// the tween alive. An empty handle counts as finished at once, whereas a paused tween keeps its
// waiter waiting until it completes or is killed.
std::function<bool()> Tween::Finished() const {
    return [core = core_] {
        const auto live = core.lock();
        return !live || live->killed() || live->complete();
    };
}

WaitUntil Tween::WaitForCompletion() const {
    const std::function<bool()> finished = Finished();
    return WaitUntil(finished);
}

Task<void> Tween::AsyncWaitForCompletion() const {
    const std::function<bool()> finished = Finished();
    return Tasks::WaitUntil(finished);
}

}  // namespace platform
