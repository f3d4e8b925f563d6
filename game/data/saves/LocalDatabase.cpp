#include "game/data/saves/LocalDatabase.h"

#include <optional>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/text/Base64.h"

namespace fs = std::filesystem;
using platform::Files;
using platform::Log;

namespace {

// A file's JSON text, or why it is not a save: missing, or not Base64.
struct Decoded {
    std::optional<std::string> json;
    bool missing = false;
};

Decoded Decode(const fs::path& file) {
    const std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) {
        return {std::nullopt, true};
    }
    return {platform::Base64::DecodeUtf8(*text), false};
}

bool IsJsonObject(const std::string& json) {
    return nlohmann::json::parse(json, nullptr, false).is_object();
}

}  // namespace

fs::path LocalDatabase::SaveFolder() {
    const platform::RuntimePlatform kind = platform::Application::platform();
    const bool apple =
        kind == platform::RuntimePlatform::IPhonePlayer || kind == platform::RuntimePlatform::OSXPlayer;
    // Desktop players keep their saves in the data folder too: the shipped assets may be read-only.
    return platform::Paths::persistentDataPath() / (apple ? AppleSaveDataFolder : SaveDataFolder);
}

fs::path LocalDatabase::PathReturn(std::string_view fileName) {
    return SaveFolder() / fileName;
}

std::string LocalDatabase::FileName(std::string_view key) {
    return std::string(key) + "_SaveData" + std::string(extension);
}

bool LocalDatabase::SetData(std::string_view key, std::string_view data) {
    const fs::path file = PathReturn(FileName(key));
    KeepPreviousCopy(file);
    if (!Files::WriteAllText(file, platform::Base64::EncodeUtf8(data))) {
        Log::Error("[LocalDatabase] \"" + std::string(key) +
                   "\" was not saved; the progress stays in memory and the next save tries again.");
        return false;
    }
    return true;
}

void LocalDatabase::DeleteAllData() {
    platform::PlayerPrefs::DeleteAll();
    for (const fs::path& file : Files::ListFiles(SaveFolder())) {
        Files::Delete(file);
    }
}

LocalDatabase::Source LocalDatabase::Load(std::string_view key, const Reader& read) {
    const fs::path file = PathReturn(FileName(key));
    if (TryRead(key, file, read)) {
        return Source::File;
    }
    const fs::path previous = WithSuffix(file, PreviousCopySuffix);
    if (TryRead(key, previous, read)) {
        Log::Warning("[LocalDatabase] \"" + std::string(key) + "\" was read from its previous good copy.");
        Files::Copy(previous, file);
        return Source::PreviousCopy;
    }
    return Source::New;
}

bool LocalDatabase::TryRead(std::string_view key, const fs::path& file, const Reader& read) {
    const Decoded decoded = Decode(file);
    if (decoded.missing) {
        return false;
    }
    if (!decoded.json) {
        MoveAside(file, "it is not valid Base64");
        return false;
    }
    std::vector<std::string> problems;
    if (!read(*decoded.json, problems)) {
        MoveAside(file, problems.empty() ? "it is not a JSON object" : problems.front());
        return false;
    }
    for (const std::string& problem : problems) {
        Log::Warning("[LocalDatabase] \"" + std::string(key) + "\": " + problem +
                     "; the value stays as it was.");
    }
    return true;
}

// The file about to be replaced becomes the previous good copy; a damaged one is kept aside instead, so
// that neither a good copy nor damaged bytes are ever overwritten. A kill between the two steps leaves
// only the previous copy, which the next load reads.
void LocalDatabase::KeepPreviousCopy(const fs::path& file) {
    const Decoded decoded = Decode(file);
    if (decoded.missing) {
        return;
    }
    if (decoded.json && IsJsonObject(*decoded.json)) {
        Files::Move(file, WithSuffix(file, PreviousCopySuffix));
    } else {
        MoveAside(file, decoded.json ? "it is not a JSON object" : "it is not valid Base64");
    }
}

void LocalDatabase::MoveAside(const fs::path& file, const std::string& reason) {
    fs::path aside = WithSuffix(file, CorruptSuffix);
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = WithSuffix(file, std::string(CorruptSuffix) + std::to_string(number));
    }
    Log::Error("[LocalDatabase] The save file \"" + file.string() + "\" is damaged (" + reason +
               "); it is kept aside as \"" + aside.filename().string() + "\".");
    Files::Move(file, aside);
}

fs::path LocalDatabase::WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}
