#pragma once

#include <functional>

#include "platform/core/objects/HookList.h"

namespace platform {

class Behaviour;

// Which behaviours get which per-frame hook, and which still owe their Start.
class BehaviourLoop {
public:
    // A behaviour became enabled and active: it joins the lists of its hooks and, until it has started, the
    // start queue.
    void Enabled(Behaviour& behaviour);
    // A behaviour stopped being enabled and active: it leaves every list, the start queue too, so that the
    // pooled objects that are disabled before their Start cost nothing per frame.
    void Disabled(Behaviour& behaviour);

    // Runs every pending Start, including those of behaviours enabled by another Start.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunOnGUI();
    // Calls `fn` on every enabled and active behaviour (application events).
    void ForEachLive(const std::function<void(Behaviour&)>& fn);

    // Behaviours currently receiving Update.
    std::size_t updateCount() const { return update_.size(); }
    // Behaviours waiting for their Start.
    std::size_t startQueueSize() const { return starts_.size(); }
    void Clear();

private:
    // Only started behaviours take frame hooks: one enabled during a pass waits for its Start.
    static bool Due(const Behaviour& behaviour);

    HookList live_;
    HookList update_;
    HookList lateUpdate_;
    HookList fixedUpdate_;
    HookList onGUI_;
    // Enabled and active behaviours that have not started, in the order they were enabled.
    HookList starts_;
};

}  // namespace platform
