/*
 * Passes control between nested frames: a wait records its own frame as the leaf, and a frame that
 * ends resumes its parent.
 */
#include "platform/core/routines/RoutinePromise.h"

#include <utility>

#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineState.h"

namespace platform {

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> frame) const noexcept {
    std::coroutine_handle<> parent = frame.promise().parent;
    // The outermost frame has no parent; the no-op handle returns control to the scheduler's
    // `resume()` call.
    return parent ? parent : std::noop_coroutine();
}

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::Suspend(RoutineWait wait) {
    state->leaf = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    state->wait = std::move(wait);
}

}  // namespace platform
