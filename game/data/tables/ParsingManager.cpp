/*
 * Loads the game tables in two phases: threads read and parse files into separate results, then
 * the calling thread hands those to GameInfo one by one. Faults travel as stored exceptions, so
 * which one is reported depends on table order and not on which thread finished first.
 */
#include "game/data/tables/ParsingManager.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "game/data/tables/GameInfo.h"
#include "game/data/tables/TableError.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/ResourceReadAhead.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/Enum.h"

bool ParsingManager::ParsingSet() {
    TALMERIX::GameInfo::Clear();
    const std::vector<CSV> tables = platform::Enum<CSV>::Values();
    std::vector<Reading> readings = ReadAll(tables);
    try {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (readings[i].error) {
                // Rethrown here, a TableError reaches the handler below, while an exception of
                // another type leaves ParsingSet. Tables before the broken one have been set by
                // then.
                std::rethrow_exception(readings[i].error);
            }
            TALMERIX::GameInfo::SetSetting(*readings[i].table, tables[i]);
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

std::vector<ParsingManager::Reading> ParsingManager::ReadAll(const std::vector<CSV>& tables) {
    // Sized up front, so that each worker writes its own element and the vector never reallocates
    // under them.
    std::vector<Reading> readings(tables.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread; a thread stops once its index reaches
        // the table count.
        for (std::size_t i = next++; i < tables.size(); i = next++) {
            try {
                readings[i].table.emplace(LoadData(tables[i]));
            } catch (...) {
                // An exception that left a thread's function would end the program, so it is kept
                // for the caller.
                readings[i].error = std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    try {
        while (workers.size() < std::min(tables.size(), platform::ResourceReadAhead::Workers())) {
            workers.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // Fewer threads, or none: what they would have read is read here.
    }
    if (workers.empty()) {
        work();
    }
    // The workers use this function's locals by reference, so they must finish before it returns.
    for (std::thread& worker : workers) {
        worker.join();
    }
    return readings;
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
