#pragma once

#include <memory>

#include "platform/core/tasks/TaskCore.h"

namespace platform {

// What every Task handle offers, whatever it produces. Copies share one outcome.
class TaskBase {
protected:
    std::shared_ptr<TaskCore> core_;

public:
    // A handle on `core`.
    explicit TaskBase(std::shared_ptr<TaskCore> core) : core_(std::move(core)) {}

    // True once the task ended, in any way.
    bool IsCompleted() const { return core_->IsDone(); }
    // True when the task ended by an exception other than a cancellation.
    bool IsFaulted() const { return core_->status() == TaskStatus::Faulted; }
    // True when the task ended by an OperationCanceledException.
    bool IsCanceled() const { return core_->status() == TaskStatus::Canceled; }
    // Lets the task run on unobserved: a fault is logged, a cancellation ignored.
    void Forget() const { core_->Forget(); }
    // The shared outcome, for combinators.
    const std::shared_ptr<TaskCore>& core() const { return core_; }

protected:
    // Throws if the task has not ended, rethrows its exception if it failed.
    void RequireSucceeded() const;
};

}  // namespace platform
