#pragma once

#include "game/data/saves/TriggerSaveData.h"

namespace TALMERIX {

// Loads and writes the selected stage's trigger progress file.
class TriggerDataHandler {
public:
    // The stage's progress; an empty record when there is none or it could not be read. `found` tells
    // whether the stage had a file.
    TriggerSaveData LoadTriggerData(bool& found) const;
    // Writes the progress under the selected stage's key.
    void SaveTriggerData(const TriggerSaveData& triggerSaveData) const;
};

}  // namespace TALMERIX
