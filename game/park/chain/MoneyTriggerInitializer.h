#pragma once

#include <string>

#include "game/data/saves/TriggerSaveData.h"
#include "game/data/tables/rows/TriggerInfoData.h"

namespace TALMERIX::Azurel {
class TriggerManager;
}

namespace TALMERIX {

// Configures one pad per table row: its received keys, its price, and its listener on each pad it needs.
class MoneyTriggerInitializer {
public:
    explicit MoneyTriggerInitializer(Azurel::TriggerManager& _triggerManager);

    // Configures the pad of `key` from its row and the progress.
    void ConfigTrigger(const TriggerSaveData& triggerSaveData, const std::string& key,
                       const DB::TriggerInfoData& triggerInfoData);
    // The same with the manager's progress.
    void Process(const std::string& key, const DB::TriggerInfoData& data);

private:
    Azurel::TriggerManager* triggerManager_;

    void SetupTrigger(const std::string& key, const DB::TriggerInfoData& info);
    void Subscribe(const std::string& key, const DB::TriggerInfoData& info);
};

}  // namespace TALMERIX
