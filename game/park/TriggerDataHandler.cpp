#include "game/park/TriggerDataHandler.h"

#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/park/TriggerDataLoader.h"

namespace TALMERIX {

TriggerSaveData TriggerDataHandler::LoadTriggerData() const {
    TriggerDataLoader loader;
    return loader.DataLoad().value_or(TriggerSaveData{});
}

void TriggerDataHandler::SaveTriggerData(const TriggerSaveData& triggerSaveData) const {
    LocalDatabase::SetRecord(TriggerSaveData::Key(DB::DataManager::user.SelectedStage), triggerSaveData);
}

}  // namespace TALMERIX
