#include "framework/analytics/Session/SessionFileManager.h"

#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace Orrivane::Analytics::Session {

std::filesystem::path SessionFileManager::FilePath() {
    return platform::Paths::persistentDataPath() / "session_data.json";
}

std::optional<SessionData> SessionFileManager::LoadSessionData() {
    const std::optional<std::string> text = platform::Files::ReadAllText(FilePath());
    if (!text) {
        return std::nullopt;
    }
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        platform::Log::Info("Failed to load session data: " + FilePath().string() + " holds no JSON object");
        return std::nullopt;
    }
    SessionData data = SessionData::FromJson(json);
    data.RepairSpans();
    return data;
}

void SessionFileManager::SaveSessionData(SessionData& sessionData, platform::TimeSpan sessionDuration) {
    sessionData.set_ElapsedTimeSpan(sessionDuration);
    if (!platform::Files::WriteAllText(FilePath(), sessionData.ToJson().dump(4))) {
        platform::Log::Info("Failed to save session data: " + FilePath().string() + " could not be written");
    }
}

}  // namespace Orrivane::Analytics::Session
