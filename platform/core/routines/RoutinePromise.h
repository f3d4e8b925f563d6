#pragma once

#include <coroutine>
#include <exception>

#include "platform/core/routines/RoutineWait.h"

namespace platform {

class Routine;
struct RoutineState;

// The promise of a routine frame. Routines start when the scheduler (or an awaiting routine) first
// resumes them, and a nested routine hands control back to its parent when it ends.
class RoutinePromise {
public:
    // Returns to the parent routine when there is one, else to whoever resumed the frame.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
        void await_resume() const noexcept {}
    };

    // The started routine this frame belongs to; set by Start or by the awaiting parent.
    RoutineState* state = nullptr;
    // The routine awaiting this one, if nested.
    std::coroutine_handle<> parent;
    // What escaped the body; the parent rethrows it, the scheduler logs it for the outermost frame.
    std::exception_ptr exception;

    // The handle the caller gets.
    Routine get_return_object();
    // Nothing runs until Start, so that the scheduler knows the routine before its first line.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    // See FinalAwaiter.
    FinalAwaiter final_suspend() const noexcept { return {}; }
    // Routines return nothing.
    void return_void() const noexcept {}
    // Keeps the exception for the parent or the scheduler.
    void unhandled_exception() { exception = std::current_exception(); }
    // Called by the awaitables: this frame is now the one to resume, when `wait` is due.
    void Suspend(RoutineWait wait);
};

}  // namespace platform
