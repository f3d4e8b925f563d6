#include "game/data/tables/ParsingManager.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/data/tables/GameInfo.h"
#include "game/data/tables/TableError.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/Enum.h"

bool ParsingManager::ParsingSet() {
    TALMERIX::GameInfo::Clear();
    try {
        for (const CSV table : platform::Enum<CSV>::Values()) {
            TALMERIX::GameInfo::SetSetting(LoadData(table), table);
        }
    } catch (const CSVParse::TableError& error) {
        platform::Log::Error(error.what());
        if (platform::Engine::HasCurrent()) {
            platform::Application::Quit();
        }
        return false;
    }
    return true;
}

CSVParse::DataBase ParsingManager::LoadData(CSV table) {
    std::string name = platform::Enum<CSV>::Name(table);
    const auto path = platform::Paths::streamingAssetsPath() / KeyStore::STAGE_DATA_FOLDER /
                      (name + std::string(KeyStore::CSV_EXTENSION));
    std::optional<std::string> text = platform::Files::ReadAllText(path);
    if (!text) {
        throw CSVParse::TableError(name, 0, "", "cannot read " + path.string());
    }
    // Blank lines after the last row (a file ending in two line feeds) end the table; blank lines between
    // rows stay faults.
    text->erase(text->find_last_not_of(" \t\r\n\v\f") + 1);
    CSVParse::DataBase data(std::move(name));
    data.Load(std::move(*text));
    return data;
}
