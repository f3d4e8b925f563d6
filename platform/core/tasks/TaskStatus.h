#pragma once

namespace platform {

// Where a task stands.
enum class TaskStatus {
    Pending,    // still running or waiting
    Succeeded,  // returned normally
    Faulted,    // ended by an exception
    Canceled,   // ended by an OperationCanceledException
};

}  // namespace platform
