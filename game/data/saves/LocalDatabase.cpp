/*
 * Turns record JSON into Base64 save files and back. Both directions build a RecordFile from the
 * key through File(), so the path, the file name and the usability check are the same for reading
 * and writing. Saving encodes the text and hands it over; loading decodes what passed the check,
 * lets the caller's reader fill the record, and has the file kept aside if the reader reported
 * problems.
 */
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

// A save file is usable when it is Base64 of a JSON object.
std::optional<std::string> CheckSave(const std::string& text) {
    const std::optional<std::string> json = platform::Base64::DecodeUtf8(text);
    if (!json) {
        return "it is not valid Base64";
    }
    // With exceptions turned off, broken JSON parses to a discarded value, which is not an object
    // either, so syntax errors and valid arrays such as [] are both refused here.
    if (!nlohmann::json::parse(*json, nullptr, false).is_object()) {
        return "it is not a JSON object";
    }
    return std::nullopt;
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
    if (!File(key).Save(platform::Base64::EncodeUtf8(data))) {
        Log::Error("[LocalDatabase] \"" + std::string(key) +
                   "\" was not saved; the progress stays in memory and the next save tries again.");
        return false;
    }
    return true;
}

// Records held in memory are not touched, so saving one afterwards creates its file again.
void LocalDatabase::DeleteAllData() {
    platform::PlayerPrefs::DeleteAll();
    for (const fs::path& file : Files::ListFiles(SaveFolder())) {
        Files::Delete(file);
    }
}

LocalDatabase::Source LocalDatabase::Load(std::string_view key, const Reader& read) {
    const platform::RecordFile file = File(key);
    const platform::RecordFile::Loaded loaded = file.Load();
    // Returning before the reader runs is what leaves the caller's record at its creation values.
    if (loaded.source == Source::New) {
        return Source::New;
    }
    std::vector<std::string> problems;
    // The check has already found a Base64 JSON object, so the read keeps whatever it can.
    read(platform::Base64::DecodeUtf8(loaded.text).value_or(""), problems);
    for (const std::string& problem : problems) {
        Log::Warning("[LocalDatabase] \"" + std::string(key) + "\": " + problem + ".");
    }
    // The text is kept as loaded, still in Base64, because the next save replaces the values that
    // could not be read; two problems give the note "2 problem(s)".
    if (!problems.empty()) {
        file.KeepAside(loaded.text, std::to_string(problems.size()) + " problem(s)");
    }
    return loaded.source;
}

platform::RecordFile LocalDatabase::File(std::string_view key) {
    return platform::RecordFile(PathReturn(FileName(key)), CheckSave);
}
