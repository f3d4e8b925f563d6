#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/saves/DBClass.h"
#include "game/data/saves/DataCollection.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/records/JsonRecord.h"

// The save files: one file per key in the platform's save folder, holding Base64 of the record's UTF-8
// JSON text. Every write is atomic and first keeps the file it replaces as the previous good copy; a
// damaged file is moved aside, never overwritten, and the previous copy or a new record takes its place,
// so a damaged save never stops the game and loses nothing.
class LocalDatabase {
public:
    // Where a loaded record came from.
    enum class Source {
        // Its own file.
        File,
        // The previous good copy, because the file was missing or damaged; the file is restored from it.
        PreviousCopy,
        // Nowhere: no readable file, so the record keeps its creation values.
        New,
    };

    // Extension of the save files.
    static constexpr std::string_view extension = ".json";
    // Save folder name on Android and on the desktop kinds.
    static constexpr std::string_view SaveDataFolder = "SaveData";
    // Save folder name on iOS and macOS.
    static constexpr std::string_view AppleSaveDataFolder = "Jubilora_SaveData";
    // Appended to a file's name for its previous good copy.
    static constexpr std::string_view PreviousCopySuffix = ".bak";
    // Appended to a damaged file's name when it is moved aside.
    static constexpr std::string_view CorruptSuffix = ".corrupt";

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

    // Fills `record` from the key's file, leniently; on `Source::New` the record is untouched.
    template <typename R>
    static Source GetData(std::string_view key, R& record) {
        return Load(key, [&record](const std::string& json, std::vector<std::string>& problems) {
            return platform::JsonRecord::Read(json, record, &problems);
        });
    }

    // Clears every preference and deletes every file directly inside the save folder (the folder stays).
    static void DeleteAllData();

private:
    // Reads a decoded JSON text into the caller's record; false when it is not a JSON object.
    using Reader = std::function<bool(const std::string& json, std::vector<std::string>& problems)>;

    static Source Load(std::string_view key, const Reader& read);
    static bool TryRead(std::string_view key, const std::filesystem::path& file, const Reader& read);
    static void KeepPreviousCopy(const std::filesystem::path& file);
    static void MoveAside(const std::filesystem::path& file, const std::string& reason);
    static std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
};
