/*
 * Builds the handles of tasks without a value, for a coroutine or with the outcome already set.
 */
#include "platform/core/tasks/Task.h"

namespace platform {

Task<void> TaskPromise<void>::get_return_object() {
    Bind(std::coroutine_handle<TaskPromise>::from_promise(*this));
    // Lets DropAwaiter on the state reach and end this frame.
    state_->set_frame(this);
    return Task<void>(state_);
}

Task<void> Task<void>::CompletedTask() {
    auto core = std::make_shared<TaskCore>();
    core->Succeed();
    return Task(std::move(core));
}

Task<void> Task<void>::FromCanceled() {
    auto core = std::make_shared<TaskCore>();
    core->Fail(std::make_exception_ptr(OperationCanceledException()));
    return Task(std::move(core));
}

}  // namespace platform
