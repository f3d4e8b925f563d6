#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "platform/core/tasks/TaskState.h"

namespace platform {

// `co_await task`: suspends until the task ends, then yields its value or rethrows its exception.
template <typename T>
class TaskAwaiter {
private:
    std::shared_ptr<TaskCore> core_;

public:
    // Awaits `core`.
    explicit TaskAwaiter(std::shared_ptr<TaskCore> core) : core_(std::move(core)) {}

    // No suspension for a task that already ended.
    bool await_ready() const noexcept { return core_->IsDone(); }
    // The task resumes this frame when it ends.
    void await_suspend(std::coroutine_handle<> frame) const noexcept { core_->set_continuation(frame); }
    // The value, or the task's exception.
    T await_resume() const {
        core_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<TaskState<T>&>(*core_).value;
        }
    }
};

}  // namespace platform
