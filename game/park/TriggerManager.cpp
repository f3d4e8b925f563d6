#include "game/park/TriggerManager.h"

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/park/VisitorSpawnEventSubscriber.h"

namespace TALMERIX::Azurel {

using DB::DataManager;

void TriggerManager::SceneAwake() {
    if (DataManager::user.progressStage < DataManager::user.SelectedStage) {
        DataManager::user.progressStage = DataManager::user.SelectedStage;
        DataManager::SaveUser_Data(false);
    }
    LoadTriggerData();
    ConfigureTriggers();
}

void TriggerManager::SceneStart() {
    StartTriggerProduction();
    VisitorSpawnEventSubscriber().SubscribeProcess();
}

void TriggerManager::SaveTriggerData() {
    _triggerDataHandler.SaveTriggerData(_triggerSaveData);
}

const FirstTriggerInitializer::TriggerTable& TriggerManager::TriggerSettingDic() {
    return GameInfo::StageSettingInfo[DataManager::user.SelectedStage].TriggerInfo;
}

void TriggerManager::LoadTriggerData() {
    _triggerSaveData = _triggerDataHandler.LoadTriggerData();
}

void TriggerManager::ConfigureTriggers() {
    FirstTriggerInitializer().Initialize(_triggerSaveData, TriggerSettingDic());
    SaveTriggerData();
}

void TriggerManager::StartTriggerProduction() {
    ProductionManager::Instance().OrderCheck();
}

}  // namespace TALMERIX::Azurel
