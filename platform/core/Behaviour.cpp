/*
 * Keeps a behaviour's enabled flag, reports its changes to the engine's world, and passes
 * coroutine calls on to the engine's scheduler with this object as host.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/World.h"

namespace platform {

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is already set when the world hears of it. On a destroyed object, or with no
    // engine, the flag alone changes.
    if (IsAlive() && Engine::HasCurrent()) {
        Engine::Current().world().BehaviourEnabled(*this, enabled);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // `enabled_` is not checked: a disabled behaviour on an active object can still start a
    // routine.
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

}  // namespace platform
