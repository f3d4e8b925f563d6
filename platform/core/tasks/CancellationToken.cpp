/*
 * Reads the shared cancellation state for waiting code, treating a token without state as one that
 * never cancels.
 */
#include "platform/core/tasks/CancellationToken.h"

#include "platform/core/tasks/CancellationState.h"
#include "platform/core/tasks/OperationCanceledException.h"

namespace platform {

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    // Cancel drains its list only once, so a callback stored after that would never run; it runs
    // here instead.
    if (state_->IsCancellationRequested()) {
        callback();
        return {};
    }
    return CancellationRegistration(state_, state_->Register(std::move(callback)));
}

}  // namespace platform
