/*
 * Fills the game tables from CSV files in the streaming assets, one file per CSV enum value.
 * LoadData reads and parses a file, and any TableError it throws ends the whole run in ParsingSet.
 */
#include "game/data/ParsingManager.h"

#include <string>

#include "game/data/GameInfo.h"
#include "game/data/KeyStore.h"
#include "game/data/TableError.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/runtime/Enum.h"

bool ParsingManager::ParsingSet() {
    // Old rows are dropped first so that a repeated run does not mix them with new ones.
    TALMERIX::GameInfo::Clear();
    try {
        for (const CSV table : platform::Enum<CSV>::Values()) {
            TALMERIX::GameInfo::SetSetting(LoadData(table), table);
        }
    } catch (const CSVParse::TableError& error) {
        platform::Log::Error(error.what());
        // Quitting needs a running engine; without one the caller only gets false.
        if (platform::Engine::HasCurrent()) {
            platform::Application::Quit();
        }
        return false;
    }
    return true;
}

CSVParse::DataBase ParsingManager::LoadData(CSV table) {
    // The enum value's name is also the file name, so renaming one means renaming the other.
    const std::string name = platform::Enum<CSV>::Name(table);
    const auto path = platform::Paths::streamingAssetsPath() / KeyStore::STAGE_DATA_FOLDER /
                      (name + std::string(KeyStore::CSV_EXTENSION));
    const std::optional<std::string> text = platform::Files::ReadAllText(path);
    if (!text) {
        throw CSVParse::TableError(name, 0, "", "cannot read " + path.string());
    }
    CSVParse::DataBase data(name);
    data.Load(*text);
    return data;
}
