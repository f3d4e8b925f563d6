/*
 * Holds callbacks until completion, then runs them in the order added.
 */
#include "platform/core/scenes/AsyncOperation.h"

namespace platform {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (isDone_) {
        callback();
    } else {
        completed_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    // Set before the callbacks run, so one that calls OnCompleted gets its callback run at once.
    isDone_ = true;
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(completed_);
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace platform
