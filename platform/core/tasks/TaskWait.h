#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "platform/core/tasks/CancellationToken.h"
#include "platform/core/tasks/TaskFrame.h"

namespace platform {

class TaskFrame;
class TaskScheduler;

// One engine wait of a task: the frame stays parked in the current TaskScheduler until the wait is due.
// The scheduler reads and writes it in place, since it lives in the suspended frame.
class TaskWait {
public:
    // The first frame number at which the wait may end (0: the next ResumeFrame will do).
    int minFrame = 0;
    // Checked at each ResumeFrame once minFrame is reached; empty means "due".
    std::function<bool()> ready;
    // Ends the wait with OperationCanceledException.
    CancellationToken token;
    // Set by the scheduler when `ready` threw; rethrown at the await point.
    std::exception_ptr failure;
    // The scheduler the frame is parked in, while it is.
    TaskScheduler* parkedIn = nullptr;
    // The waiting task frame, told when it runs again.
    TaskFrame* waitingFrame = nullptr;

    // A wait destroyed while parked (its frame was destroyed) leaves the scheduler.
    ~TaskWait();

    // A token cancelled before the wait starts throws without suspending.
    bool await_ready() const { return token.IsCancellationRequested(); }
    // Parks the frame in TaskScheduler::Current(); throws std::logic_error when there is none. A frame
    // that was ended while it ran goes here instead.
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        bool destroyed = false;
        TaskFrame* waiting = TaskFrame::Suspending(frame, destroyed);
        if (destroyed) {
            return;
        }
        waitingFrame = waiting;
        Park(frame);
    }
    // Throws on cancellation or on a failed predicate.
    void await_resume() const;
    // True when the scheduler should resume the frame now.
    bool IsDue(int frame);

private:
    void Park(std::coroutine_handle<> frame);
};

}  // namespace platform
