#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

namespace platform {

struct RoutineState;

// Runs routines on the frame loop. The engine owns one and calls, each frame, ResumeFixedStep after each
// physics step, ResumeFrame after Update and ResumeEndOfFrame at the end of the frame, StopAllFor when a host
// is deactivated or destroyed, and Clear at shutdown.
class RoutineScheduler {
private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
    int endPasses_ = 0;
    int fixedPasses_ = 0;

public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Clears, so that no frame outlives the scheduler.
    ~RoutineScheduler();

    // Runs `routine` at once until its first wait; it then lives until it ends, is stopped or its host
    // is destroyed. An unset host means the routine has none.
    RoutineHandle Start(Routine routine, Ref<Object> host);
    // Stops the routine; safe for routines that ended, unknown handles and the calling routine itself
    // (which then ends at its next wait).
    void Stop(const RoutineHandle& handle);
    // Stops every routine started on `host`.
    void StopAllFor(const Object* host);
    // Resumes every routine whose frame wait is due, in start order.
    void ResumeFrame();
    // Resumes every routine waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Resumes every routine waiting for the physics step that just ran.
    void ResumeFixedStep();
    // Destroys every routine.
    void Clear();
    // Routines still running.
    int Count() const;

private:
    void Resume(RoutineState& state);
    void StopState(RoutineState& state);
    bool IsDue(RoutineState& state, RoutineWait::Phase phase);
    void ResumeDue(RoutineWait::Phase phase);
};

}  // namespace platform
