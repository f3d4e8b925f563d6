#include "platform/core/tasks/Task.h"

namespace platform {

Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(state_);
}

Task<void> Task<void>::CompletedTask() {
    auto core = std::make_shared<TaskCore>();
    core->Succeed();
    return Task(std::move(core));
}

}  // namespace platform
