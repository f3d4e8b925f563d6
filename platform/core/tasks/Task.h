#pragma once

#include <memory>
#include <utility>

#include "platform/core/tasks/OperationCanceledException.h"
#include "platform/core/tasks/TaskAwaiter.h"
#include "platform/core/tasks/TaskBase.h"
#include "platform/core/tasks/TaskPromise.h"
#include "platform/core/tasks/TaskState.h"

namespace platform {

// An eager async task on the main loop: a coroutine returning Task<T> runs at once until it first
// waits, and resumes from the TaskScheduler or from the task it awaits.
template <typename T>
class Task : public TaskBase {
public:
    using promise_type = TaskPromise<T>;

    // A handle on `state`; promises and combinators make these.
    explicit Task(std::shared_ptr<TaskState<T>> state) : TaskBase(std::move(state)) {}

    // A task that already succeeded with `value`.
    static Task FromResult(T value) {
        auto state = std::make_shared<TaskState<T>>();
        state->value.emplace(std::move(value));
        state->Succeed();
        return Task(std::move(state));
    }
    // A task that was already cancelled.
    static Task FromCanceled() {
        auto state = std::make_shared<TaskState<T>>();
        state->Fail(std::make_exception_ptr(OperationCanceledException()));
        return Task(std::move(state));
    }
    // The value of a succeeded task; rethrows the exception of a failed one.
    const T& Result() const {
        RequireSucceeded();
        return *static_cast<TaskState<T>&>(*core_).value;
    }
    // Awaiting yields a copy of the value, so that other handles still see it.
    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(core_); }
};

// An eager async task without a value.
template <>
class Task<void> : public TaskBase {
public:
    using promise_type = TaskPromise<void>;

    // A handle on `core`; promises and combinators make these.
    explicit Task(std::shared_ptr<TaskCore> core) : TaskBase(std::move(core)) {}

    // A task that already succeeded.
    static Task CompletedTask();
    // A task that was already cancelled.
    static Task FromCanceled();
    // Awaiting rethrows the exception of a failed task.
    TaskAwaiter<void> operator co_await() const { return TaskAwaiter<void>(core_); }
};

}  // namespace platform
