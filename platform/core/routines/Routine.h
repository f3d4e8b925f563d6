#pragma once

#include <coroutine>
#include <utility>

#include "platform/core/routines/RoutinePromise.h"

namespace platform {

// A frame-stepped routine: a coroutine the RoutineScheduler resumes once its wait is due. It owns its
// frame; `co_await child()` runs the child at once and continues when the child ends.
class Routine {
private:
    std::coroutine_handle<RoutinePromise> frame_;

public:
    using promise_type = RoutinePromise;
    class Awaiter;

    // Takes ownership of `frame`; the promise makes these.
    explicit Routine(std::coroutine_handle<RoutinePromise> frame) : frame_(frame) {}
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    // Destroying a routine destroys its frame, its locals and every child it is awaiting.
    ~Routine();

    // The frame, for the scheduler.
    std::coroutine_handle<RoutinePromise> frame() const { return frame_; }
    // Awaits the routine as a child; only a routine that has not started can be awaited.
    Awaiter operator co_await() &&;
};

// `co_await routine`: the child runs inside the parent's started routine and owns the child's frame
// while the parent waits, so that destroying the parent destroys the child.
class Routine::Awaiter {
private:
    Routine child_;

public:
    // Owns `child` until the parent's await ends.
    explicit Awaiter(Routine child) : child_(std::move(child)) {}

    // The child always runs first.
    bool await_ready() const noexcept { return false; }
    // Links the child to the parent and transfers to it.
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent);
    // Rethrows what escaped the child.
    void await_resume() const;
};

inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter(std::move(*this));
}

}  // namespace platform
