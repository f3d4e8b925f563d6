#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Orrivane::Util {

// What the cheat panel remembers between runs, in "cheat_metafile.json" in the persistent-data folder: the
// selected tab and the last value of every cheat, keyed by the stable 32-bit hash of "group_name".
class CheatMetaData {
public:
    // The last value of one cheat.
    struct CheatStatusData {
        std::int32_t GroupCheatHash = 0;
        std::string Status;
    };

    // The file's name in the persistent-data folder.
    static constexpr const char* FILE_NAME = "cheat_metafile.json";

    // The record in the file; a new one when there is none, or when it does not read (logged).
    static CheatMetaData CreateMetaData();
    // Writes the record; a failure is logged and the record in memory stays in use.
    void SaveMetaData() const;

    int LastSelectGroupIndex() const { return _lastSelectGroupIndex; }
    // Stores the selected tab and saves.
    void set_LastSelectGroupIndex(int index);
    // The last value of the cheat, or empty.
    std::string GetStatus(const std::string& group, const std::string& cheat);
    // Stores the cheat's value and saves when it changed.
    void SetStatus(const std::string& group, const std::string& cheat, const std::string& status);
    // The stored values, in the order first met.
    const std::vector<CheatStatusData>& StatusDatas() const { return _cheatStatusDatas; }

    static std::filesystem::path FILE_PATH();

private:
    // The record of the cheat, appended (unsaved) when missing.
    CheatStatusData& GetorCreateCheatItemData(const std::string& group, const std::string& cheat);

    int _lastSelectGroupIndex = 0;
    std::vector<CheatStatusData> _cheatStatusDatas;
};

}  // namespace Orrivane::Util
