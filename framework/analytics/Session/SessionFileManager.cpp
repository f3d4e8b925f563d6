/*
 * Moves the session record to and from its file: text is parsed, turned into SessionData and
 * repaired on the way in, and dumped as JSON on the way out. A RecordFile is built for each
 * operation, with CheckRecord as its test of the text, so no state is kept between calls.
 */
#include "framework/analytics/Session/SessionFileManager.h"

#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/RecordFile.h"

namespace Orrivane::Analytics::Session {

namespace {

std::optional<std::string> CheckRecord(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // one test covers both cases.
    if (nlohmann::ordered_json::parse(text, nullptr, false).is_object()) {
        return std::nullopt;
    }
    platform::Log::Info("Failed to load session data: " + SessionFileManager::FilePath().string() +
                        " holds no JSON object");
    return "it holds no JSON object";
}

platform::RecordFile File() {
    return platform::RecordFile(SessionFileManager::FilePath(), CheckRecord);
}

}  // namespace

std::filesystem::path SessionFileManager::FilePath() {
    return platform::Paths::persistentDataPath() / "session_data.json";
}

std::optional<SessionData> SessionFileManager::LoadSessionData() {
    const platform::RecordFile::Loaded loaded = File().Load();
    if (loaded.source == platform::RecordFile::Source::New) {
        return std::nullopt;
    }
    // This parse throws on malformed text, so it relies on the text having passed CheckRecord.
    SessionData data = SessionData::FromJson(nlohmann::ordered_json::parse(loaded.text));
    data.RepairSpans();
    return data;
}

void SessionFileManager::SaveSessionData(SessionData& sessionData, platform::TimeSpan sessionDuration) {
    // Changes the caller's record as well as the file.
    sessionData.set_ElapsedTimeSpan(sessionDuration);
    if (!File().Save(sessionData.ToJson().dump(4))) {
        platform::Log::Info("Failed to save session data: " + FilePath().string() + " could not be written");
    }
}

}  // namespace Orrivane::Analytics::Session
