#pragma once

#include <optional>

#include "platform/core/tasks/TaskCore.h"

namespace platform {

// The outcome of a task that produces a value.
template <typename T>
class TaskState : public TaskCore {
public:
    // Set once, just before Succeed.
    std::optional<T> value;
};

}  // namespace platform
