#pragma once

#include "game/park/FirstTriggerInitializer.h"
#include "game/park/chain/MoneyTriggerInitializer.h"

namespace TALMERIX::Azurel {
class TriggerManager;
}

namespace TALMERIX {

// Configures the stage's chain at scene load: every pad hidden, a new stage opened, every row's pad
// configured, every level gate set up.
class TriggerConfigurator {
public:
    explicit TriggerConfigurator(Azurel::TriggerManager& _triggerManager);

    // `isNewStage` when the stage starts anew.
    void StartConfiguration(bool isNewStage);

private:
    Azurel::TriggerManager* triggerManager_;
    FirstTriggerInitializer firstTriggerInitializer_;
    MoneyTriggerInitializer moneyTriggerInitializer_;

    void InitializeTriggers(bool isNewStage);
    void InitializeLockTriggers();
};

}  // namespace TALMERIX
