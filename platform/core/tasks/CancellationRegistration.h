#pragma once

#include <memory>

namespace platform {

class CancellationState;

// A callback registered on a cancellation token; disposing it keeps the callback from running.
class CancellationRegistration {
private:
    std::weak_ptr<CancellationState> state_;
    int id_ = 0;

public:
    CancellationRegistration() = default;
    // A registration of callback `id` on `state`.
    CancellationRegistration(std::weak_ptr<CancellationState> state, int id)
        : state_(std::move(state)), id_(id) {}

    // Unregisters the callback if it has not run yet; safe to call more than once.
    void Dispose();
};

}  // namespace platform
