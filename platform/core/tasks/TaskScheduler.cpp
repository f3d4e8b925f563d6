/*
 * Keeps suspended coroutine frames in a queue and resumes those whose wait has come due. A frame
 * enters through Park and leaves through ResumeFrame, Unpark or Clear. ResumeFrame and Clear reset
 * the wait's parkedIn before they touch the frame, so that the wait's destructor does not call
 * Unpark.
 */
#include "platform/core/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/tasks/TaskWait.h"

namespace platform {

TaskScheduler::TaskScheduler() {
    current_ = this;
}

TaskScheduler::~TaskScheduler() {
    Clear();
    if (current_ == this) {
        current_ = nullptr;
    }
}

void TaskScheduler::Park(std::coroutine_handle<> frame, TaskWait& wait) {
    wait.parkedIn = this;
    parked_.push_back(Parked{frame, &wait, pass_});
}

void TaskScheduler::Unpark(TaskWait& wait) {
    wait.parkedIn = nullptr;
    // Only frames destroyed before their wait ended come here, so the search is rare.
    for (Parked& entry : parked_) {
        if (entry.wait == &wait) {
            // The entry is emptied rather than erased, since erasing during ResumeFrame would
            // shift the entries being walked.
            entry.frame = nullptr;
        }
    }
}

void TaskScheduler::ResumeFrame() {
    ++pass_;
    const int frame = Time::frameCount();
    const std::size_t count = parked_.size();
    // The count is fixed before the walk, and the size is checked again because a resumed frame
    // may call Clear.
    for (std::size_t i = 0; i < count && i < parked_.size(); ++i) {
        Parked& entry = parked_[i];
        if (!entry.frame || entry.pass == pass_ || !entry.wait->IsDue(frame)) {
            continue;
        }
        entry.wait->parkedIn = nullptr;
        // Emptied before resuming, so a Clear from inside the frame cannot destroy it while it
        // runs.
        std::exchange(entry.frame, nullptr).resume();
    }
    std::erase_if(parked_, [](const Parked& entry) { return !entry.frame; });
}

void TaskScheduler::Clear() {
    // Destroying a frame may run destructors that park new frames; keep going until none is left.
    while (!parked_.empty()) {
        std::coroutine_handle<> frame = parked_.back().frame;
        if (frame) {
            parked_.back().wait->parkedIn = nullptr;
        }
        parked_.pop_back();
        if (frame) {
            frame.destroy();
        }
    }
}

int TaskScheduler::PendingCount() const {
    return static_cast<int>(
        std::count_if(parked_.begin(), parked_.end(), [](const Parked& entry) { return bool(entry.frame); }));
}

}  // namespace platform
