#pragma once

#include <functional>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace Orrivane::UI {

// One directing of a component at a time and the callback waiting for its end, which runs once: when the
// directing ends, or at once when a new directing interrupts it.
class PendingDirecting {
public:
    // Called when a directing is over.
    using DoneCallback = std::function<void()>;

    // Keeps `done` as the pending callback.
    void Arm(DoneCallback done) { done_ = std::move(done); }
    // Runs `routine` on `host` as the directing that the pending callback waits for.
    void Start(platform::Behaviour& host, platform::Routine routine);
    // Stops the running directing and runs its pending callback once; nothing when none runs.
    void Interrupt(platform::Behaviour& host);
    // Forgets the directing and runs its pending callback (once forgotten, so that the callback may start
    // the next directing).
    void Finish();
    // Whether a directing runs.
    bool IsRunning() const { return routine_.IsRunning(); }

private:
    platform::RoutineHandle routine_;
    DoneCallback done_;
};

}  // namespace Orrivane::UI
