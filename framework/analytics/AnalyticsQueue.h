#pragma once

#include <deque>
#include <functional>

#include "platform/core/tasks/Task.h"

namespace Orrivane::LaunchOps::Analytics {

// Holds the game's analytics reports back until the application is initialised, and runs them then in
// the order they were made: before that the session and installation records they read are not ready.
// A report that fails is logged and dropped, so analytics never stops the game. The wait is an engine
// task, not a scene object's routine, so scene loads do not end it.
class AnalyticsQueue {
public:
    // Runs `report` now when the application is initialised and nothing waits; otherwise queues it
    // behind the waiting ones.
    static void Send(std::function<void()> report);

private:
    // Waits for the application's initialisation, then runs every waiting report in order.
    static platform::Task<void> FlushWhenInitialized();
    // Runs one report; a failure is logged.
    static void Run(const std::function<void()>& report);

    static inline std::deque<std::function<void()>> pending_;
    static inline bool flushing_ = false;
};

}  // namespace Orrivane::LaunchOps::Analytics
