#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/core/tasks/OperationCanceledException.h"
#include "platform/core/tasks/TaskCore.h"
#include "platform/core/tasks/TaskFrame.h"
#include "platform/core/tasks/TaskState.h"

namespace platform {

template <typename T>
class Task;

// What every task frame does: start at once, free itself at the end, and hand over to its awaiter.
template <typename State>
class TaskPromiseBase : public TaskFrame {
protected:
    std::shared_ptr<State> state_ = std::make_shared<State>();

public:
    // Destroys the frame before the awaiting frame runs, so that a fire-and-forget task cannot leak.
    struct FinalAwaiter {
        // Kept outside the frame's life: the frame is gone by the time Finish runs.
        std::shared_ptr<TaskCore> core;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> frame) noexcept {
            std::shared_ptr<TaskCore> finished = std::move(core);
            finished->set_frame(nullptr);
            frame.destroy();
            return finished->Finish();
        }
        void await_resume() const noexcept {}
    };

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed before it finished (scheduler shutdown, its owner's end) takes its awaiters with
    // it; one its owner ended counts as cancelled.
    ~TaskPromiseBase() {
        state_->set_frame(nullptr);
        if (state_->IsDone()) {
            return;
        }
        if (killed()) {
            state_->Fail(std::make_exception_ptr(OperationCanceledException()));
        }
        state_->Abandon();
    }

    // Tasks are eager: the body runs until its first suspension inside the call.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    // See FinalAwaiter.
    FinalAwaiter final_suspend() noexcept { return {state_}; }
    // An escaping exception becomes the task's outcome.
    void unhandled_exception() { state_->Fail(std::current_exception()); }
};

// The promise of a task that produces a T.
template <typename T>
class TaskPromise : public TaskPromiseBase<TaskState<T>> {
public:
    // The handle the caller gets.
    Task<T> get_return_object() {
        this->Bind(std::coroutine_handle<TaskPromise>::from_promise(*this));
        this->state_->set_frame(this);
        return Task<T>(this->state_);
    }
    // Stores the value the body returned.
    void return_value(T value) {
        this->state_->value.emplace(std::move(value));
        this->state_->Succeed();
    }
};

// The promise of a task without a value.
template <>
class TaskPromise<void> : public TaskPromiseBase<TaskCore> {
public:
    // The handle the caller gets.
    Task<void> get_return_object();
    // Marks success.
    void return_void() { state_->Succeed(); }
};

}  // namespace platform
