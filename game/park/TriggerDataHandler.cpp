/*
 * Stands between the trigger progress record and its storage, always for the stage selected at the
 * time of the call. Reading goes through a fresh TriggerDataLoader, writing straight to
 * LocalDatabase.
 */
#include "game/park/TriggerDataHandler.h"

#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/park/TriggerDataLoader.h"

namespace TALMERIX {

TriggerSaveData TriggerDataHandler::LoadTriggerData(bool& found) const {
    TriggerDataLoader loader;
    TriggerSaveData data = loader.DataLoad().value_or(TriggerSaveData{});
    // Read after DataLoad, because the load is what sets it.
    found = loader.found;
    return data;
}

void TriggerDataHandler::SaveTriggerData(const TriggerSaveData& triggerSaveData) const {
    LocalDatabase::SetRecord(TriggerSaveData::Key(DB::DataManager::user.SelectedStage), triggerSaveData);
}

}  // namespace TALMERIX
