#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "platform/core/tasks/TaskFrame.h"
#include "platform/core/tasks/TaskState.h"

namespace platform {

// `co_await task`: suspends until the task ends, then yields its value or rethrows its exception.
template <typename T>
class TaskAwaiter {
private:
    std::shared_ptr<TaskCore> core_;
    // The awaiting task frame while it waits here; nullptr for other awaiters (routines).
    TaskFrame* waiting_ = nullptr;
    bool suspended_ = false;

public:
    // Awaits `core`.
    explicit TaskAwaiter(std::shared_ptr<TaskCore> core) : core_(std::move(core)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    // Destroyed while its frame waits (the frame was destroyed): the awaited task resumes nothing and
    // its own frame goes too.
    ~TaskAwaiter() {
        if (suspended_ && !core_->IsDone()) {
            core_->DropAwaiter();
        }
    }

    // No suspension for a task that already ended.
    bool await_ready() const noexcept { return core_->IsDone(); }
    // The task resumes this frame when it ends. A task frame whose owner ended it while it ran ends here
    // instead of waiting.
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
        suspended_ = true;
        bool destroyed = false;
        TaskFrame* waiting = TaskFrame::Suspending(frame, destroyed);
        if (destroyed) {
            return;
        }
        waiting_ = waiting;
        core_->set_continuation(frame);
    }
    // The value, or the task's exception.
    T await_resume() {
        suspended_ = false;
        if (waiting_ != nullptr) {
            waiting_->set_waiting(false);
        }
        core_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<TaskState<T>&>(*core_).value;
        }
    }
};

}  // namespace platform
