/*
 * Keeps enabled behaviours in one list per hook, so a pass visits only those that asked for it.
 * Enabled and Disabled keep the lists up to date, RunStarts empties the start queue, and
 * Engine::Tick calls the passes in frame order.
 */
#include "platform/core/loop/BehaviourLoop.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Hooks.h"

namespace platform {

void BehaviourLoop::Enabled(Behaviour& behaviour) {
    live_.Add(behaviour);
    const std::uint32_t hooks = behaviour.hooks();
    if (hooks & kHookUpdate)
        update_.Add(behaviour);
    if (hooks & kHookLateUpdate)
        lateUpdate_.Add(behaviour);
    if (hooks & kHookFixedUpdate)
        fixedUpdate_.Add(behaviour);
    if (hooks & kHookOnGUI)
        onGUI_.Add(behaviour);
    // A behaviour that is enabled again after its Start is not queued a second time.
    if (!behaviour.started_) {
        starts_.Add(behaviour);
    }
}

void BehaviourLoop::Disabled(Behaviour& behaviour) {
    live_.Remove(behaviour);
    update_.Remove(behaviour);
    lateUpdate_.Remove(behaviour);
    fixedUpdate_.Remove(behaviour);
    onGUI_.Remove(behaviour);
    starts_.Remove(behaviour);
}

void BehaviourLoop::RunStarts() {
    // Start may enable further behaviours; they join the end of the queue and start in the same pass.
    starts_.ForEach([this](Behaviour& behaviour) {
        // Leaves the queue and counts as started before Start runs, so a Start that disables and
        // re-enables its own behaviour does not queue it again.
        starts_.Remove(behaviour);
        behaviour.started_ = true;
        behaviour.Start();
    });
}

bool BehaviourLoop::Due(const Behaviour& behaviour) {
    // A behaviour enabled during RunUpdate is already in its lists but not started, so it gets no
    // hook until RunStarts in the next Tick.
    return behaviour.started_ && behaviour.live_;
}

void BehaviourLoop::RunFixedUpdate() {
    fixedUpdate_.ForEach([](Behaviour& b) {
        if (Due(b))
            b.FixedUpdate();
    });
}

void BehaviourLoop::RunUpdate() {
    update_.ForEach([](Behaviour& b) {
        if (Due(b))
            b.Update();
    });
}

void BehaviourLoop::RunLateUpdate() {
    lateUpdate_.ForEach([](Behaviour& b) {
        if (Due(b))
            b.LateUpdate();
    });
}

void BehaviourLoop::RunOnGUI() {
    onGUI_.ForEach([](Behaviour& b) {
        if (Due(b))
            b.OnGUI();
    });
}

void BehaviourLoop::ForEachLive(const std::function<void(Behaviour&)>& fn) {
    live_.ForEach([&](Behaviour& behaviour) { fn(behaviour); });
}

void BehaviourLoop::Clear() {
    live_.Clear();
    update_.Clear();
    lateUpdate_.Clear();
    fixedUpdate_.Clear();
    onGUI_.Clear();
    starts_.Clear();
}

}  // namespace platform
