#pragma once

#include <functional>
#include <memory>

#include "platform/core/tasks/CancellationRegistration.h"

namespace platform {

class CancellationState;

// What a waiting operation watches to learn that its caller gave up. The default token never cancels.
class CancellationToken {
private:
    std::shared_ptr<CancellationState> state_;

public:
    CancellationToken() = default;
    // A token watching `state`; sources make these.
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    // The token that is never cancelled.
    static CancellationToken None() { return {}; }
    // True once the source behind the token was cancelled.
    bool IsCancellationRequested() const;
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` once on cancellation, at once if already cancelled; never for the None token.
    CancellationRegistration Register(std::function<void()> callback) const;
};

}  // namespace platform
