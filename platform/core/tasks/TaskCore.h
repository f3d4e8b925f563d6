#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

#include "platform/core/tasks/TaskStatus.h"

namespace platform {

class TaskFrame;

// The outcome of one task, shared by its coroutine frame (or combinator) and every Task handle. It
// outlives the frame: frames free themselves when they finish.
class TaskCore {
public:
    // Called once when the task finishes, or with the status still Pending when it is abandoned.
    using Listener = std::function<void(TaskCore&)>;

private:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr exception_;
    std::coroutine_handle<> continuation_;
    // The task's own coroutine frame while it has not finished; none for combinators.
    TaskFrame* frame_ = nullptr;
    std::vector<Listener> listeners_;
    bool forgotten_ = false;

public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    virtual ~TaskCore() = default;

    // Pending until the task succeeds, faults or is cancelled.
    TaskStatus status() const { return status_; }
    // True once the task ended, in any way.
    bool IsDone() const { return status_ != TaskStatus::Pending; }
    // The exception a faulted or cancelled task ended with.
    std::exception_ptr exception() const { return exception_; }
    // Marks success; the owner stores the value first.
    void Succeed() { status_ = TaskStatus::Succeeded; }
    // Marks failure: cancelled when `error` is an OperationCanceledException, else faulted.
    void Fail(std::exception_ptr error);
    // After Succeed or Fail: tells the listeners and hands back the frame awaiting the task, if any.
    std::coroutine_handle<> Finish();
    // Finish for tasks that have no frame of their own: resumes the awaiting frame here.
    void Complete() { Finish().resume(); }
    // The producer is gone and the task can never finish: destroys the awaiting frame and tells listeners.
    void Abandon();
    // The one frame suspended on this task.
    void set_continuation(std::coroutine_handle<> frame) { continuation_ = frame; }
    // The task's own frame (its promise sets it, and clears it as the frame goes).
    void set_frame(TaskFrame* frame) { frame_ = frame; }
    // The frame awaiting this task was destroyed while it waited: nothing is resumed when the task ends,
    // and the task's own frame, which only that frame waited for, ends too (TaskFrame::End).
    void DropAwaiter();
    // Adds a listener; runs it at once when the task already ended.
    void OnFinished(Listener listener);
    // Nobody will await the task: a fault is logged when it happens, a cancellation is ignored.
    void Forget();
    // Rethrows the exception of a faulted or cancelled task.
    void RethrowIfFailed() const;

private:
    void LogIfForgottenFault() const;
};

}  // namespace platform
