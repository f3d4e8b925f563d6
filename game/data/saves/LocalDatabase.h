#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/saves/DBClass.h"
#include "game/data/saves/DataCollection.h"
#include "platform/core/storage/RecordFile.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/records/JsonRecord.h"

// The save files: one file per key in the platform's save folder, holding Base64 of the record's UTF-8
// JSON text. They go through the records' one save path (platform::RecordFile): atomic writes, the file a
// start first replaces kept as the previous good copy, damaged or unreadable files moved aside and never
// written over, so a damaged save never stops the game and loses nothing.
class LocalDatabase {
public:
    // Where a loaded record came from: its file, its previous good copy, or nowhere (creation values).
    using Source = platform::RecordFile::Source;

    // Extension of the save files.
    static constexpr std::string_view extension = ".json";
    // Save folder name on Android and on the desktop kinds.
    static constexpr std::string_view SaveDataFolder = "SaveData";
    // Save folder name on iOS and macOS.
    static constexpr std::string_view AppleSaveDataFolder = "Jubilora_SaveData";
    // Appended to a file's name for its previous good copy.
    static constexpr std::string_view PreviousCopySuffix = platform::RecordFile::PreviousCopySuffix;
    // Appended to a damaged file's name when it is moved aside.
    static constexpr std::string_view CorruptSuffix = platform::RecordFile::CorruptSuffix;

    // The save folder of the running platform.
    static std::filesystem::path SaveFolder();
    // The save folder joined with `fileName`.
    static std::filesystem::path PathReturn(std::string_view fileName);
    // The file name of a key: the key and "_SaveData.json".
    static std::string FileName(std::string_view key);

    // Writes Base64 of `data` as the key's file. False when the write failed (logged); the old file stays
    // and the next save tries again.
    static bool SetData(std::string_view key, std::string_view data);
    // Runs the record's change listener first when `starpointanimstart` is set, then writes the record
    // under its collection's name.
    template <std::derived_from<TALMERIX::DB::DBClass> R>
    static bool SetData(TALMERIX::DB::DataCollection collection, R& data, bool starpointanimstart) {
        if (starpointanimstart && data.OnValueChanged) {
            data.OnValueChanged();
        }
        return SetRecord(platform::Enum<TALMERIX::DB::DataCollection>::Name(collection), data);
    }
    // Writes any record under `key`.
    template <typename R>
    static bool SetRecord(std::string_view key, const R& record) {
        return SetData(key, platform::JsonRecord::Write(record));
    }

    // Fills `record` from the key's file, leniently; on `Source::New` the record is untouched. Values that
    // could not be read keep the record's value, values out of range are clamped (a record may offer
    // `int ClampToKnownRanges()`), each is logged, and the file as read is then kept aside.
    template <typename R>
    static Source GetData(std::string_view key, R& record) {
        return Load(key, [&record](const std::string& json, std::vector<std::string>& problems) {
            platform::JsonRecord::Read(json, record, &problems);
            if constexpr (requires { record.ClampToKnownRanges(); }) {
                if (const int clamped = record.ClampToKnownRanges(); clamped > 0) {
                    problems.push_back(std::to_string(clamped) + " value(s) out of range were clamped");
                }
            }
        });
    }

    // Clears every preference and deletes every file directly inside the save folder (the folder stays).
    static void DeleteAllData();

private:
    // Reads a decoded JSON object's text into the caller's record, noting what it could not read.
    using Reader = std::function<void(const std::string& json, std::vector<std::string>& problems)>;

    static Source Load(std::string_view key, const Reader& read);
    static platform::RecordFile File(std::string_view key);
};
