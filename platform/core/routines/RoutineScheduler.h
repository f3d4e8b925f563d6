#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace platform {

struct RoutineState;

// Runs routines on the frame loop. The engine owns one and calls, each frame, ResumeFixedStep after each
// physics step, ResumeFrame after Update and ResumeEndOfFrame at the end of the frame, StopAllFor when a host
// is deactivated or destroyed, and Clear at shutdown.
class RoutineScheduler {
private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Each host's routines in start order, so that stopping a host's routines costs what that host owns.
    // A routine that ended stays listed until its host's routines are stopped or the next pass.
    std::unordered_map<const Object*, std::vector<std::shared_ptr<RoutineState>>> byHost_;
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
    // Takes the ended routines out of `routines_` and out of their hosts' lists.
    void DropEnded();
    // Takes the ended routines out of `host`'s list.
    void DropEndedOf(const Object* host);
};

}  // namespace platform
