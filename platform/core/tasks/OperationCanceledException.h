#pragma once

#include <stdexcept>

namespace platform {

// Thrown at an await point whose cancellation token was cancelled; `Task::Forget` ignores it.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace platform
