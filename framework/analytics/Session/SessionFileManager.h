#pragma once

#include <filesystem>
#include <optional>

#include "framework/analytics/Session/SessionData.h"
#include "platform/runtime/time/TimeSpan.h"

namespace Orrivane::Analytics::Session {

// Reads and writes the session record as indented JSON in "session_data.json".
class SessionFileManager {
public:
    // The record's file in the persistent-data folder.
    static std::filesystem::path FilePath();
    // The stored record, its play times repaired; nullopt when there is no file or it holds no JSON
    // object (that failure is logged).
    static std::optional<SessionData> LoadSessionData();
    // Sets the record's session length to `sessionDuration` and writes the whole record over the file; a
    // failed write is logged and otherwise ignored.
    static void SaveSessionData(SessionData& sessionData, platform::TimeSpan sessionDuration);
};

}  // namespace Orrivane::Analytics::Session
