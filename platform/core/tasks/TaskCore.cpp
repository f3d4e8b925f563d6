/*
 * Settles a task's outcome and passes it on. Fail records it, then Finish tells the listeners and
 * returns the awaiting frame to resume. Abandon and DropAwaiter tear frames down instead, when one
 * side of the wait disappears.
 */
#include "platform/core/tasks/TaskCore.h"

#include "platform/core/tasks/TaskFrame.h"

#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/tasks/OperationCanceledException.h"

namespace platform {

void TaskCore::Fail(std::exception_ptr error) {
    exception_ = error;
    try {
        // Rethrowing reveals the type behind the pointer; classes derived from
        // OperationCanceledException also count as canceled.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        status_ = TaskStatus::Canceled;
    } catch (...) {
        status_ = TaskStatus::Faulted;
    }
}

std::coroutine_handle<> TaskCore::Finish() {
    LogIfForgottenFault();
    for (Listener& listener : std::exchange(listeners_, {})) {
        listener(*this);
    }
    std::coroutine_handle<> next = std::exchange(continuation_, nullptr);
    return next ? next : std::noop_coroutine();
}

void TaskCore::Abandon() {
    // The status may still be Pending, so a listener calling OnFinished appends to the emptied
    // member, not to the list being looped over.
    for (Listener& listener : std::exchange(listeners_, {})) {
        listener(*this);
    }
    if (std::coroutine_handle<> next = std::exchange(continuation_, nullptr)) {
        next.destroy();
    }
}

void TaskCore::DropAwaiter() {
    // Cleared first: End may destroy the task's frame, whose promise calls Abandon, and that would
    // destroy the awaiting frame a second time.
    continuation_ = nullptr;
    if (TaskFrame* frame = std::exchange(frame_, nullptr)) {
        frame->End();
    }
}

void TaskCore::OnFinished(Listener listener) {
    if (IsDone()) {
        listener(*this);
        return;
    }
    listeners_.push_back(std::move(listener));
}

void TaskCore::Forget() {
    if (forgotten_) {
        return;
    }
    forgotten_ = true;
    if (IsDone()) {
        LogIfForgottenFault();
    }
}

void TaskCore::RethrowIfFailed() const {
    if (exception_) {
        std::rethrow_exception(exception_);
    }
}

void TaskCore::LogIfForgottenFault() const {
    if (forgotten_ && status_ == TaskStatus::Faulted) {
        Log::Exception(exception_);
    }
}

}  // namespace platform
