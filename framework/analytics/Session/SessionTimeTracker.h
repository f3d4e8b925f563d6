#pragma once

#include <memory>
#include <mutex>

#include "framework/analytics/Session/SessionData.h"
#include "framework/analytics/Session/TimeTracker.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Analytics::Session {

// The single session tracker: counts sessions and play time on this device into "session_data.json".
// The start-up sequence creates it; the application's pause, resume and quit pause, resume and stop it.
// Its counting thread shares the record with the main thread under one lock.
class SessionTimeTracker {
public:
    // Creates the single tracker and starts its counting thread; a second call does nothing. The
    // tracker stops and goes with the running engine, so no thread outlives it.
    static void Initialize();
    // Stops or resumes counting; nothing before Initialize.
    static void Pause();
    static void Resume();
    // Stops the counting thread, stamps the session's end (UTC) and saves the record; nothing before
    // Initialize. The readers still answer afterwards.
    static void Quit();

    // The readers; each throws std::logic_error "SessionTimeTracker instance has not been
    // initialized." before Initialize.
    static int GetSessionCount();
    static double GetTotalPlayTimeSeconds();
    static double GetUserTotalPlayTimeSeconds();
    static double GetTodayPlayTimeSeconds();
    static double GetElapsedTimeSeconds();
    static platform::DateTime GetSessionStartTimeDateTime();

    // Loads the record (a new one when there is none), opens today's session and starts counting.
    SessionTimeTracker();

private:
    // The tracker, or the reader's error before Initialize.
    static SessionTimeTracker& Require();
    // `read` applied to the record under its lock.
    template <typename Read>
    static auto ReadRecord(Read read) {
        SessionTimeTracker& tracker = Require();
        const std::lock_guard lock(tracker.recordMutex_);
        return read(tracker._sessionData);
    }
    // Quits and drops the tracker when the engine shuts down.
    static void Release();

    static inline std::unique_ptr<SessionTimeTracker> _instance;
    static inline std::mutex LockObj;

    std::mutex recordMutex_;
    SessionData _sessionData;
    TimeTracker _timeTracker;
};

}  // namespace Orrivane::Analytics::Session
