#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/tasks/CancellationRegistration.h"

namespace platform {

// The state a cancellation source shares with its tokens: the flag and the callbacks still to run.
class CancellationState {
private:
    bool cancelled_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks_;
    std::vector<CancellationRegistration> links_;

public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    // True once Cancel ran.
    bool IsCancellationRequested() const { return cancelled_; }
    // Sets the flag and runs every registered callback once, in registration order.
    void Cancel();
    // Adds a callback and returns its id for Unregister; the caller runs it itself when already cancelled.
    int Register(std::function<void()> callback);
    // Drops a callback that has not run yet.
    void Unregister(int id);
    // Keeps a registration on a parent token, disposed with this state so parents do not collect stale links.
    void AddLink(CancellationRegistration link) { links_.push_back(std::move(link)); }
};

}  // namespace platform
