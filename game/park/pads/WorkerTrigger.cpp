/*
 * Gives the pad its paid-up work, hiring or upgrading the worker, and saves stage and trigger data
 * last, after the worker set has been called.
 */
#include "game/park/pads/WorkerTrigger.h"

#include "game/characters/workers/WorkerSet.h"
#include "game/data/boot/DataManager.h"
#include "game/park/TriggerManager.h"

namespace TALMERIX::Component::GameObjects::WUI {

void WorkerTrigger::Awake() {
    MoneyTrigger::Awake();
    _moneyAnimation->_onFullFilled = [this] {
        HidePad();
        ArrowsOff();
        Worker_StateChack();
        FunnelStep();
        TellListeners();
        DB::DataManager::SaveStage_Data();
        Azurel::TriggerManager::Instance().SaveTriggerData();
    };
}

void WorkerTrigger::Worker_StateChack() {
    if (!_workerSet) {
        return;
    }
    if (TriggerType == Azurel::TriggerType::Worker_Unlock) {
        _workerSet->HireWorker(_getexp, false);
        return;
    }
    // The level is the distance from Worker_Unlock in the enum: a kind two values above it passes
    // 2 to Upgrade.
    const int level = static_cast<int>(TriggerType) - static_cast<int>(Azurel::TriggerType::Worker_Unlock);
    _workerSet->Upgrade(level, _getexp);
}

}  // namespace TALMERIX::Component::GameObjects::WUI
