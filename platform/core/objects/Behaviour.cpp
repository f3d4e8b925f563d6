/*
 * Passes changes of the enabled flag to the world, and builds named delayed calls on top of
 * routines. `Invoke` and `InvokeRepeating` both go through `Schedule`, which starts `Invoked` as a
 * routine and files its handle in `invokes_` under the method name. When the wait is over,
 * `CallByName` looks the method up in the type registry. Cancelling stops the filed handles.
 */
#include "platform/core/objects/Behaviour.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/World.h"

namespace platform {

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the world is told, so that code run by that call already reads the new state.
    enabled_ = enabled;
    if (IsAlive() && Engine::HasCurrent()) {
        Engine::Current().world().BehaviourEnabled(*this, enabled);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // The enabled flag is not asked: a disabled behaviour on an active object can still start
    // routines.
    if (!IsAlive() || !gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), Ref<Object>(this));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    Engine::Current().routines().StopAllFor(this);
}

void Behaviour::Invoke(const std::string& methodName, float seconds) {
    Schedule(methodName, seconds, std::nullopt);
}

void Behaviour::InvokeRepeating(const std::string& methodName, float seconds, float repeatRate) {
    Schedule(methodName, seconds, repeatRate);
}

void Behaviour::CancelInvoke() {
    // The list is emptied before the first stop, so a call scheduled while stopping goes into the
    // new list, not the one being walked.
    for (const std::pair<std::string, RoutineHandle>& invoke : std::exchange(invokes_, {})) {
        StopCoroutine(invoke.second);
    }
}

void Behaviour::CancelInvoke(const std::string& methodName) {
    std::erase_if(invokes_, [&](const std::pair<std::string, RoutineHandle>& invoke) {
        if (invoke.first != methodName) {
            return false;
        }
        StopCoroutine(invoke.second);
        return true;
    });
}

bool Behaviour::IsInvoking(const std::string& methodName) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const std::pair<std::string, RoutineHandle>& invoke) {
                           return invoke.first == methodName && invoke.second.IsRunning();
                       });
}

void Behaviour::Schedule(const std::string& methodName, float seconds, std::optional<float> repeatRate) {
    // Without this sweep a behaviour that keeps calling `Invoke` would pile up finished handles.
    std::erase_if(invokes_, [](const std::pair<std::string, RoutineHandle>& invoke) {
        return !invoke.second.IsRunning();
    });
    RoutineHandle handle = StartCoroutine(Invoked(methodName, seconds, repeatRate));
    invokes_.emplace_back(methodName, std::move(handle));
}

// The name is taken by value because the routine outlives the caller's string across its waits.
Routine Behaviour::Invoked(std::string methodName, float seconds, std::optional<float> repeatRate) {
    co_await WaitSeconds{seconds};
    // The call comes before the repeat test, so a call without a rate runs once, and an unknown
    // name is logged once and ends the routine. With 2 seconds and a rate of 0.5, calls come due
    // at about 2, 2.5 and 3.
    while (CallByName(methodName) && repeatRate) {
        co_await WaitSeconds{*repeatRate};
    }
}

bool Behaviour::CallByName(const std::string& methodName) {
    if (TypeRegistry::Invoke(*this, methodName, nullptr)) {
        return true;
    }
    Log::Error("'" + methodName + "' couldn't be invoked on '" + name() + "': its type has no such method");
    return false;
}

}  // namespace platform
