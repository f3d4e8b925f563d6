#pragma once

#include <coroutine>
#include <deque>

namespace platform {

class TaskWait;

// Holds the tasks parked on engine waits and resumes them from the frame loop. The engine owns one
// and calls ResumeFrame once a frame after Update, and Clear at shutdown.
class TaskScheduler {
private:
    // One parked frame; `wait` lives inside that frame, `pass` is the ResumeFrame count when it parked.
    struct Parked {
        std::coroutine_handle<> frame;
        TaskWait* wait;
        int pass;
    };

    // A deque, so that parking from inside a resumed frame or a predicate keeps the entries in place.
    std::deque<Parked> parked_;
    int pass_ = 0;
    static inline TaskScheduler* current_ = nullptr;

public:
    // Becomes Current().
    TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    // Clears, so that no frame outlives the scheduler.
    ~TaskScheduler();

    // The scheduler the waits park in: the most recently constructed one still alive, or nullptr.
    static TaskScheduler* Current() { return current_; }
    // Parks a frame until `wait` is due; a frame parked during ResumeFrame waits for the next one.
    void Park(std::coroutine_handle<> frame, TaskWait& wait);
    // Forgets the parked frame of `wait`, which is going with its frame.
    void Unpark(TaskWait& wait);
    // Resumes every parked frame whose wait is due, in the order they were parked.
    void ResumeFrame();
    // Destroys every parked frame and, through them, every task frame awaiting them.
    void Clear();
    // Frames currently parked.
    int PendingCount() const;
};

}  // namespace platform
