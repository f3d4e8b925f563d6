/*
 * Fetches the selected stage's trigger record and notes whether it existed. The flag lets a caller
 * tell a stage without a file from one whose saved progress is empty, since both give an empty
 * record.
 */
#include "game/park/TriggerDataLoader.h"

#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/JsonRecord.h"

namespace TALMERIX {

std::optional<TriggerSaveData> TriggerDataLoader::DataLoadProcess() {
    TriggerSaveData data;
    const std::string key = TriggerSaveData::Key(DB::DataManager::user.SelectedStage);
    // GetData fills the record in place; every source except New counts as found.
    found = LocalDatabase::GetData(key, data) != LocalDatabase::Source::New;
    if (!found) {
        platform::Log::Info("<color=#ff8855>No Trigger Data </color>");
    } else {
        platform::Log::Info("<color=#ff8855>Load Trigger Data </color>: " +
                            platform::JsonRecord::Write(data));
    }
    return data;
}

}  // namespace TALMERIX
