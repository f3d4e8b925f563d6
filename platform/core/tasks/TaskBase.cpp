/*
 * Guards reading a task's result: a pending task throws logic_error, a failed one its own
 * exception.
 */
#include "platform/core/tasks/TaskBase.h"

#include <stdexcept>

namespace platform {

void TaskBase::RequireSucceeded() const {
    if (!core_->IsDone()) {
        throw std::logic_error("the result of a task that has not finished was asked for");
    }
    core_->RethrowIfFailed();
}

}  // namespace platform
