/*
 * Runs the stage's set-up in a fixed order over TriggerManager's shared progress, pads and gates.
 */
#include "game/park/chain/TriggerConfigurator.h"

#include "game/park/TriggerManager.h"
#include "game/park/chain/LockTrigger.h"
#include "game/park/chain/TriggerActivator.h"

namespace TALMERIX {

TriggerConfigurator::TriggerConfigurator(Azurel::TriggerManager& _triggerManager)
    : triggerManager_(&_triggerManager), moneyTriggerInitializer_(_triggerManager) {}

void TriggerConfigurator::StartConfiguration(bool isNewStage) {
    // Pads are hidden first because a gate may show its area pad during its own set-up, and hiding
    // later would undo that. Gates come last because they read the keys that InitializeTriggers
    // gives the pads.
    triggerManager_->Activator->DisableAllTriggers();
    InitializeTriggers(isNewStage);
    InitializeLockTriggers();
}

void TriggerConfigurator::InitializeTriggers(bool isNewStage) {
    const FirstTriggerInitializer::TriggerTable& table = Azurel::TriggerManager::TriggerSettingDic();
    if (isNewStage) {
        // Runs before the rows are processed, since configuring a pad reads this progress.
        firstTriggerInitializer_.Initialize(triggerManager_->_triggerSaveData, table);
    }
    for (const auto& [key, row] : table) {
        moneyTriggerInitializer_.Process(key, row);
    }
}

void TriggerConfigurator::InitializeLockTriggers() {
    // A gate may hide itself; the list stays as it is.
    const auto gates = triggerManager_->lockTriggers;
    for (const auto& gate : gates) {
        if (gate) {
            gate->LockTriggerStart();
        }
    }
}

}  // namespace TALMERIX
