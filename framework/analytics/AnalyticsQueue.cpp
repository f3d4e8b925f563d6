/*
 * Runs reports at once when the application is ready, or parks them in a shared queue that a
 * single flush task empties in order. The flushing flag keeps a second task from starting while
 * one waits, and a guard object clears it when the task ends.
 */
#include "framework/analytics/AnalyticsQueue.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/app/App.h"
#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"

namespace Orrivane::LaunchOps::Analytics {

namespace {

// Ends the flush however its task ends; reports still waiting when the engine stops can go nowhere.
class FlushEnd {
public:
    FlushEnd(std::deque<std::function<void()>>& pending, bool& flushing)
        : pending_(pending), flushing_(flushing) {}
    ~FlushEnd() {
        // Clearing the flag lets a later report start a new flush.
        flushing_ = false;
        if (!pending_.empty()) {
            platform::Log::Warning("[Orrivane.LaunchOps.Analytics.AnalyticsQueue] " +
                                   std::to_string(pending_.size()) +
                                   " analytics reports dropped: the engine stopped before the application "
                                   "was initialised");
            pending_.clear();
        }
    }
    FlushEnd(const FlushEnd&) = delete;
    FlushEnd& operator=(const FlushEnd&) = delete;

private:
    std::deque<std::function<void()>>& pending_;
    bool& flushing_;
};

}  // namespace

void AnalyticsQueue::Send(std::function<void()> report) {
    // Readiness alone is not enough: while older reports still wait, a new one must queue behind
    // them or it would overtake them.
    if (pending_.empty() && Core::App::IsInitialized()) {
        Run(report);
        return;
    }
    pending_.push_back(std::move(report));
    if (!flushing_) {
        flushing_ = true;
        FlushWhenInitialized().Forget();
    }
}

platform::Task<void> AnalyticsQueue::FlushWhenInitialized() {
    // The guard is made before the wait, so it also cleans up when the task is destroyed while
    // suspended.
    const FlushEnd end(pending_, flushing_);
    co_await platform::Tasks::WaitUntil(&Core::App::IsInitialized);
    while (!pending_.empty()) {
        // The report leaves the queue before it runs, so one that fails is not tried again, and a
        // report may itself queue others, which this loop then reaches.
        const std::function<void()> report = std::move(pending_.front());
        pending_.pop_front();
        Run(report);
    }
}

void AnalyticsQueue::Run(const std::function<void()>& report) {
    try {
        report();
    } catch (const std::exception& e) {
        platform::Log::Exception(e);
    }
}

}  // namespace Orrivane::LaunchOps::Analytics
