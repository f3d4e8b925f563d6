#include "platform/services/StateFile.h"

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"

namespace platform {

bool StateFile::Read(const std::filesystem::path& file, const std::string& what,
                     const std::function<void(const nlohmann::json&)>& read) {
    const auto text = Files::ReadAllText(file);
    if (!text) {
        return true;
    }
    try {
        read(nlohmann::json::parse(*text));
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("The " + what + " file \"" + file.string() + "\" is damaged; starting empty: " + e.what());
        return false;
    }
}

void StateFile::Write(const std::filesystem::path& file, const nlohmann::json& document) {
    Files::WriteAllText(file, document.dump(2));
}

}  // namespace platform
