/*
 * Keeps the cheat panel's memory as one JSON file, read whole by CreateMetaData and rewritten
 * whole on each saved change. Statuses are found by a linear search over hashes, and a lookup that
 * misses adds an empty record in memory. Such a record reaches the file with the next save,
 * whatever change causes it.
 */
#include "framework/ui/cheat/CheatMetaData.h"

#include <nlohmann/json.hpp>

#include "framework/app/LogClassPrinter.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/text/StringHash.h"

namespace Orrivane::Util {

namespace {

const LogClassPrinter& Printer() {
    static const LogClassPrinter printer("CheatMetaData", "2266bb");
    return printer;
}

}  // namespace

CheatMetaData CheatMetaData::CreateMetaData() {
    CheatMetaData meta;
    const std::optional<std::string> text = platform::Files::ReadAllText(FILE_PATH());
    // No readable file is the normal first run, so the defaults are returned without a log.
    if (!text) {
        return meta;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        // at() throws on a missing key and get() on a wrong type; both land in the catch below, as
        // does a parse error.
        meta._lastSelectGroupIndex = json.at("_lastSelectGroupIndex").get<int>();
        for (const nlohmann::json& entry : json.at("_cheatStatusDatas")) {
            meta._cheatStatusDatas.push_back(
                {entry.at("GroupCheatHash").get<std::int32_t>(), entry.at("Status").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& error) {
        Printer().Error("CreateMetaData", std::string("Failed to load CheatMetaData: ") + error.what());
        // A fresh record, since `meta` may already hold the index and some of the entries.
        return CheatMetaData{};
    }
    return meta;
}

void CheatMetaData::SaveMetaData() const {
    // Made an array explicitly, so that an empty list is written as [] and not as null.
    nlohmann::json statuses = nlohmann::json::array();
    for (const CheatStatusData& data : _cheatStatusDatas) {
        statuses.push_back({{"GroupCheatHash", data.GroupCheatHash}, {"Status", data.Status}});
    }
    const nlohmann::json json = {{"_lastSelectGroupIndex", _lastSelectGroupIndex},
                                 {"_cheatStatusDatas", statuses}};
    if (!platform::Files::WriteAllText(FILE_PATH(), json.dump(4))) {
        Printer().Error("SaveMetaData", "Failed to save CheatMetaData: cannot write " + FILE_PATH().string());
    }
}

void CheatMetaData::set_LastSelectGroupIndex(int index) {
    _lastSelectGroupIndex = index;
    SaveMetaData();
}

// Not const: asking for an unknown cheat appends its empty record.
std::string CheatMetaData::GetStatus(const std::string& group, const std::string& cheat) {
    return GetorCreateCheatItemData(group, cheat).Status;
}

void CheatMetaData::SetStatus(const std::string& group, const std::string& cheat, const std::string& status) {
    // A new record starts with an empty status, so a first value of "" counts as unchanged and is
    // not written.
    CheatStatusData& data = GetorCreateCheatItemData(group, cheat);
    // A label row executes five times a second; only a new value is worth a write.
    if (data.Status == status) {
        return;
    }
    data.Status = status;
    SaveMetaData();
}

std::filesystem::path CheatMetaData::FILE_PATH() {
    return platform::Paths::persistentDataPath() / FILE_NAME;
}

CheatMetaData::CheatStatusData& CheatMetaData::GetorCreateCheatItemData(const std::string& group,
                                                                        const std::string& cheat) {
    // Group "AppInfo" and cheat "BuildVersion" hash "AppInfo_BuildVersion". Renaming either
    // changes the key, and the value saved under the old name is no longer found.
    const std::int32_t hash = platform::StringHash::Of(group + "_" + cheat);
    for (CheatStatusData& data : _cheatStatusDatas) {
        if (data.GroupCheatHash == hash) {
            return data;
        }
    }
    // The reference points into the vector, so use it before another lookup can append and move
    // the records.
    return _cheatStatusDatas.emplace_back(CheatStatusData{hash, ""});
}

}  // namespace Orrivane::Util
