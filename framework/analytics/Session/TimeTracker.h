#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "framework/analytics/Session/SessionData.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Analytics::Session {

// The session tracker's counting thread: once a second, while not paused, it counts one second of play
// into the record and rewrites the file. More than five minutes between two counted ticks starts a new
// session.
class TimeTracker {
public:
    // Minutes between two counted ticks after which a new session begins.
    static constexpr int SessionTimeoutMinutes = 5;

    // Counts into `sessionData`, which the main thread reads under `recordMutex`.
    TimeTracker(SessionData& sessionData, std::mutex& recordMutex);
    // Stops the thread.
    ~TimeTracker();
    TimeTracker(const TimeTracker&) = delete;
    TimeTracker& operator=(const TimeTracker&) = delete;

    // The clock that paces every tracker's thread: a tick each `interval` of real time (a second unless
    // set; each tick still counts one second of play). Tests that need ticks, or their absence, without
    // waiting seconds for them set a short one.
    static void SetTickInterval(std::chrono::milliseconds interval);
    // Ticks the trackers' threads have made so far, counted or paused.
    static std::uint64_t TicksMade();

    // Starts the thread; its first tick runs at once.
    void Start();
    // Ends the thread and waits for it, without waiting out its sleep.
    void Stop();
    // While paused, ticks count nothing.
    void SetPaused(bool paused);
    // One tick: unless paused, counts one second (opening a new session or a new day first when due)
    // and writes the record.
    void Tick();

private:
    // The thread's loop: a tick, then a second's sleep, until stopped.
    void Run();

    SessionData& _sessionData;
    std::mutex& recordMutex_;
    std::atomic<bool> _isRunning = false;
    std::atomic<bool> _isPaused = false;
    std::thread _trackingThread;
    // Local time of the last counted tick; only the counting thread touches it once started.
    platform::DateTime _lastCheckedTime;
    std::mutex sleepMutex_;
    std::condition_variable wake_;
    static inline std::atomic<std::chrono::milliseconds::rep> tickIntervalMs_ = 1000;
    static inline std::atomic<std::uint64_t> ticksMade_ = 0;
};

}  // namespace Orrivane::Analytics::Session
