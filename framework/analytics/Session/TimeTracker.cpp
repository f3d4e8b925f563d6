/*
 * Counts play time on its own thread: Run alternates Tick with a sleep that Stop can cut short.
 * Tick changes the shared record under recordMutex_ and saves a copy, while sleepMutex_ serves
 * only the stop flag and the sleep. The record and its lock must outlive the thread.
 */
#include "framework/analytics/Session/TimeTracker.h"

#include <chrono>

#include "framework/analytics/Session/SessionFileManager.h"

namespace Orrivane::Analytics::Session {

using platform::DateTime;
using platform::TimeSpan;

TimeTracker::TimeTracker(SessionData& sessionData, std::mutex& recordMutex)
    : _sessionData(sessionData), recordMutex_(recordMutex), _lastCheckedTime(DateTime::Now()) {}

TimeTracker::~TimeTracker() {
    Stop();
}

void TimeTracker::SetTickInterval(std::chrono::milliseconds interval) {
    tickIntervalMs_ = interval.count();
}

std::uint64_t TimeTracker::TicksMade() {
    return ticksMade_;
}

void TimeTracker::Start() {
    _isRunning = true;
    // Assigning over a thread that is still joinable ends the program, so a second Start needs a
    // Stop before it.
    _trackingThread = std::thread([this] { Run(); });
}

void TimeTracker::Stop() {
    {
        // Set under the sleep lock, or the wake-up could fall between Run's test of the flag and
        // its sleep, and be missed.
        const std::lock_guard lock(sleepMutex_);
        _isRunning = false;
    }
    wake_.notify_all();
    if (_trackingThread.joinable()) {
        _trackingThread.join();
    }
}

void TimeTracker::SetPaused(bool paused) {
    _isPaused = paused;
}

void TimeTracker::Tick() {
    // _lastCheckedTime stays as it was while paused, so the first tick after a 6-minute pause sees
    // the whole gap and opens a new session; a gap of exactly 5 minutes would not.
    if (_isPaused) {
        return;
    }
    const DateTime now = DateTime::Now();
    const TimeSpan second(0, 0, 0, 1);
    SessionData written;
    {
        const std::lock_guard lock(recordMutex_);
        const TimeSpan sinceLast = now - _lastCheckedTime;
        // A clock moved either way counts like a long absence.
        if (sinceLast > TimeSpan(0, 0, SessionTimeoutMinutes, 0) ||
            -sinceLast > TimeSpan(0, 0, SessionTimeoutMinutes, 0)) {
            _sessionData.set_SessionStartTimeDateTime(now);
            _sessionData.set_ElapsedTimeSpan(TimeSpan());
            _sessionData.CountSession();
        }
        _sessionData.set_ElapsedTimeSpan(_sessionData.ElapsedTimeSpan() + second);
        // The day turns over before this second is added, so the first tick of a new day leaves 1
        // second in it.
        if (SessionData::DateText(now) != _sessionData.currentDate) {
            _sessionData.set_TodayPlayTimeSpan(TimeSpan());
            _sessionData.currentDate = SessionData::DateText(now);
        }
        _sessionData.set_TodayPlayTimeSpan(_sessionData.TodayPlayTimeSpan() + second);
        _sessionData.set_TotalPlayTimeSpan(_sessionData.TotalPlayTimeSpan() + second);
        _sessionData.set_UserTotalPlayTimeSpan(_sessionData.UserTotalPlayTimeSpan() + second);
        written = _sessionData;
    }
    // The file is written from a copy, so the main thread never waits for the disk.
    SessionFileManager::SaveSessionData(written, written.ElapsedTimeSpan());
    _lastCheckedTime = now;
}

void TimeTracker::Run() {
    std::unique_lock lock(sleepMutex_);
    while (_isRunning) {
        // Released during the tick, so that Stop can set its flag meanwhile; the wait below tests
        // that flag before sleeping.
        lock.unlock();
        Tick();
        ++ticksMade_;
        lock.lock();
        wake_.wait_for(lock, std::chrono::milliseconds(tickIntervalMs_.load()),
                       [this] { return !_isRunning; });
    }
}

}  // namespace Orrivane::Analytics::Session
