#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/core/RoutinePromise.h"
#include "platform/core/WaitPredicate.h"

namespace platform {

// The waits a routine can co_await. Every one lasts at least until the next frame's ResumeFrame, except
// EndOfFrame, which ends at this frame's ResumeEndOfFrame, and FixedStep, which ends after the next physics
// step.

// What every routine wait shares: it always suspends and hands nothing back.
struct RoutineAwaitable {
    // A wait never ends before it began.
    bool await_ready() const noexcept { return false; }
    // Nothing to hand back.
    void await_resume() const noexcept {}
};

// Resumes at the next frame.
struct NextFrame : RoutineAwaitable {
    // Parks the routine.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

// Resumes once `seconds` of scaled game time passed (Time::time()); stops while the time scale is 0.
struct WaitSeconds : RoutineAwaitable {
    // How long to wait.
    float seconds;

    explicit WaitSeconds(float duration) : seconds(duration) {}
    // Parks the routine until the scaled clock reaches the end.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

// Resumes once `seconds` of real time passed (Time::realtimeSinceStartup()).
struct WaitRealtime : RoutineAwaitable {
    // How long to wait.
    float seconds;

    explicit WaitRealtime(float duration) : seconds(duration) {}
    // Parks the routine until the real clock reaches the end.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

// Resumes at the first frame, from the next one on, at which `predicate` holds.
struct WaitUntil : RoutineAwaitable {
    // Checked once a frame.
    std::function<bool()> predicate;

    template <WaitPredicate F>
    explicit WaitUntil(F&& condition) : predicate(std::forward<F>(condition)) {}
    // Parks the routine until the predicate holds.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

// Resumes at the first frame, from the next one on, at which `predicate` no longer holds.
struct WaitWhile : RoutineAwaitable {
    // Checked once a frame.
    std::function<bool()> predicate;

    template <WaitPredicate F>
    explicit WaitWhile(F&& condition) : predicate(std::forward<F>(condition)) {}
    // Parks the routine while the predicate holds.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

// Resumes at this frame's ResumeEndOfFrame (the next frame's, when awaited from inside it).
struct EndOfFrame : RoutineAwaitable {
    // Parks the routine until the end of the frame.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

// Resumes after the next physics step (following its trigger events); while the time scale is 0 no step
// runs and the routine waits.
struct WaitForFixedUpdate : RoutineAwaitable {
    // Parks the routine until the next fixed step is over.
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
};

}  // namespace platform
