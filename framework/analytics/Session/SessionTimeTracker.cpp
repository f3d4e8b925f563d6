/*
 * Keeps one tracker that owns the session record, its lock and the counting thread, and answers
 * static questions about the record. Initialize has to come before the readers, which throw
 * otherwise. Release is hooked to the engine's shutdown, so the thread is joined and the record
 * saved before the tracker goes.
 */
#include "framework/analytics/Session/SessionTimeTracker.h"

#include <stdexcept>

#include "framework/analytics/Session/SessionFileManager.h"
#include "platform/core/loop/Engine.h"

namespace Orrivane::Analytics::Session {

using platform::DateTime;
using platform::TimeSpan;

// The time tracker holds references to the record and the lock, so both are declared before it:
// they are built first and outlast its destructor, which joins the thread.
SessionTimeTracker::SessionTimeTracker()
    : _sessionData(SessionFileManager::LoadSessionData().value_or(SessionData::New())),
      _timeTracker(_sessionData, recordMutex_) {
    const DateTime now = DateTime::UtcNow();
    // A record from an earlier day loses its day figures before CountSession runs: a stored count
    // of 4 becomes 0 and then 1, while on the same day it becomes 5.
    if (SessionData::DateText(now) != _sessionData.currentDate) {
        _sessionData.set_TodayPlayTimeSpan(TimeSpan());
        _sessionData.currentDate = SessionData::DateText(now);
        _sessionData.sessionCount = 0;
    }
    _sessionData.set_SessionStartTimeDateTime(now);
    _sessionData.set_ElapsedTimeSpan(TimeSpan());
    _sessionData.CountSession();
    // Started last, because the first tick changes the record at once and the lines above write it
    // without the lock.
    _timeTracker.Start();
}

void SessionTimeTracker::Initialize() {
    const std::lock_guard lock(LockObj);
    if (_instance) {
        return;
    }
    _instance = std::make_unique<SessionTimeTracker>();
    if (platform::Engine::HasCurrent()) {
        platform::Engine::Current().OnShutdown(Release);
    }
}

void SessionTimeTracker::Pause() {
    if (_instance) {
        _instance->_timeTracker.SetPaused(true);
    }
}

void SessionTimeTracker::Resume() {
    if (_instance) {
        _instance->_timeTracker.SetPaused(false);
    }
}

void SessionTimeTracker::Quit() {
    if (!_instance) {
        return;
    }
    // Once the thread is joined, no tick can still save an older copy over the file written below.
    _instance->_timeTracker.Stop();
    SessionData& data = _instance->_sessionData;
    data.set_LastSessionEndTimeDateTime(DateTime::UtcNow());
    SessionFileManager::SaveSessionData(data, data.ElapsedTimeSpan());
}

int SessionTimeTracker::GetSessionCount() {
    return ReadRecord([](const SessionData& data) { return data.sessionCount; });
}

double SessionTimeTracker::GetTotalPlayTimeSeconds() {
    return ReadRecord([](const SessionData& data) { return data.TotalPlayTimeSpan().TotalSeconds(); });
}

double SessionTimeTracker::GetUserTotalPlayTimeSeconds() {
    return ReadRecord([](const SessionData& data) { return data.UserTotalPlayTimeSpan().TotalSeconds(); });
}

double SessionTimeTracker::GetTodayPlayTimeSeconds() {
    return ReadRecord([](const SessionData& data) { return data.TodayPlayTimeSpan().TotalSeconds(); });
}

double SessionTimeTracker::GetElapsedTimeSeconds() {
    return ReadRecord([](const SessionData& data) { return data.ElapsedTimeSpan().TotalSeconds(); });
}

DateTime SessionTimeTracker::GetSessionStartTimeDateTime() {
    return ReadRecord([](const SessionData& data) { return data.SessionStartTimeDateTime(); });
}

SessionTimeTracker& SessionTimeTracker::Require() {
    if (!_instance) {
        throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    }
    return *_instance;
}

void SessionTimeTracker::Release() {
    Quit();
    const std::lock_guard lock(LockObj);
    _instance.reset();
}

}  // namespace Orrivane::Analytics::Session
