#pragma once

#include <coroutine>
#include <functional>

#include "platform/core/RoutinePromise.h"

namespace platform {

// The waits a routine can co_await. Every one lasts at least until the next frame's ResumeFrame, except
// EndOfFrame, which ends at this frame's ResumeEndOfFrame.

// Resumes at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of scaled game time passed (Time::time()); stops while the time scale is 0.
struct WaitSeconds {
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of real time passed (Time::realtimeSinceStartup()).
struct WaitRealtime {
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
    void await_resume() const noexcept {}
};

// Resumes at the first frame, from the next one on, at which `predicate` holds.
struct WaitUntil {
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
    void await_resume() const noexcept {}
};

// Resumes at the first frame, from the next one on, at which `predicate` no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
    void await_resume() const noexcept {}
};

// Resumes at this frame's ResumeEndOfFrame (the next frame's, when awaited from inside it).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
