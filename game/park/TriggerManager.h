#pragma once

#include "game/data/saves/TriggerSaveData.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/park/FirstTriggerInitializer.h"
#include "game/park/TriggerDataHandler.h"

namespace TALMERIX::Azurel {

// The stage's owner of the pay-pad chain and its saved progress: which pads are armed with what remains
// to pay, which needed keys each waiting pad has received and which areas are open.
class TriggerManager : public Singleton<TriggerManager> {
public:
    // The stage's progress, loaded when the scene has loaded.
    TriggerSaveData _triggerSaveData;

    // The scene has loaded: the furthest stage is brought up to the selected one, the progress is loaded,
    // a new stage gets its first pad, and the progress is written.
    void SceneAwake();
    // The park becomes playable: the tutorial's step is checked.
    void SceneStart();
    // Writes the progress file.
    void SaveTriggerData();
    // The selected stage's trigger table, in table order.
    static const FirstTriggerInitializer::TriggerTable& TriggerSettingDic();

private:
    void LoadTriggerData();
    void ConfigureTriggers();
    void StartTriggerProduction();

    TriggerDataHandler _triggerDataHandler;
};

}  // namespace TALMERIX::Azurel
