#pragma once

#include <functional>
#include <vector>

namespace platform {

// A request that completes on a later frame (a scene load). Routines and tasks wait on `isDone`.
class AsyncOperation {
public:
    bool isDone() const { return isDone_; }
    // 0 until the work is done, then 1.
    float progress() const { return isDone_ ? 1.0f : 0.0f; }
    // Runs once the operation is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);
    // Engine side: marks the operation done and runs its callbacks.
    void Complete();

private:
    bool isDone_ = false;
    std::vector<std::function<void()>> completed_;
};

}  // namespace platform
