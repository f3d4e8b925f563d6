#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The engine's key-value preferences: ints, floats and strings under text keys, kept in memory and written to
// "prefs.json" in the persistent-data folder by Save. Each key keeps the type it was last set with; asking
// for a key with another type answers the default, as the engine does. The values load from the file on
// first use. Safe to call from any thread.
class PlayerPrefs {
public:
    // True when the key holds a value of any type.
    static bool HasKey(std::string_view key);

    // The key's int, or `defaultValue` when it is missing or not an int.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    // The key's float, or `defaultValue` when it is missing or not a float.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    // The key's string, or `defaultValue` when it is missing or not a string.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    // Removes the key.
    static void DeleteKey(std::string_view key);
    // Removes every key (the file keeps them until the next Save).
    static void DeleteAll();

    // Writes every value atomically to the file, through the records' save path (previous copy, damaged
    // file kept aside); false (logged, old file kept) when the write fails.
    static bool Save();
    // Drops the values in memory and reads the file again, as a restart does. A damaged file is logged and
    // moved aside ("prefs.json.corrupt", then ".corrupt2" and on), and its previous good copy is read, or
    // the store starts empty; an entry that is no typed value is dropped with a warning, and the file as
    // read is kept aside the same way.
    static void Load();

    // The preferences file in the current persistent-data folder.
    static std::filesystem::path filePath();
};

}  // namespace platform
