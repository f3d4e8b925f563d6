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
    const std::string text = document.dump(2);
    // A file that holds the text already is kept: rewriting it would cost two flushes to disk and gain
    // nothing.
    if (Files::ReadAllText(file) == text) {
        return;
    }
    Files::WriteAllText(file, text);
}

}  // namespace platform
