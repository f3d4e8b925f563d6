/*
 * Decides when a suspended task may go on and what it meets then: IsDue answers the scheduler, and
 * await_resume turns a stored failure or a cancelled token into an exception inside the task.
 */
#include "platform/core/tasks/TaskWait.h"

#include <stdexcept>

#include "platform/core/tasks/TaskScheduler.h"

namespace platform {

TaskWait::~TaskWait() {
    if (parkedIn != nullptr) {
        parkedIn->Unpark(*this);
    }
}

void TaskWait::Park(std::coroutine_handle<> frame) {
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (scheduler == nullptr) {
        throw std::logic_error("a task waited on the engine loop while no TaskScheduler exists");
    }
    scheduler->Park(frame, *this);
}

void TaskWait::await_resume() const {
    // Null when the token was cancelled beforehand, as await_suspend is skipped then.
    if (waitingFrame != nullptr) {
        waitingFrame->set_waiting(false);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    token.ThrowIfCancellationRequested();
}

bool TaskWait::IsDue(int frame) {
    // Cancellation wins over minFrame, so a long wait ends at the next check.
    if (token.IsCancellationRequested()) {
        return true;
    }
    if (frame < minFrame) {
        return false;
    }
    try {
        return !ready || ready();
    } catch (...) {
        failure = std::current_exception();
        return true;
    }
}

}  // namespace platform
