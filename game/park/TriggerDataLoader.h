#pragma once

#include <optional>

#include "game/data/saves/FileDataLoader.h"
#include "game/data/saves/TriggerSaveData.h"
#include "game/data/vocabulary/Enums.h"

namespace TALMERIX {

// Reads the selected stage's trigger progress file.
class TriggerDataLoader : public FileDataLoader<TriggerSaveData> {
public:
    // The save key of a stage's trigger progress ("Stage1_Trigger").
    static std::string Key(Enums::Stage stage);

protected:
    // The stage's record; an empty one when the stage has no readable file yet.
    std::optional<TriggerSaveData> DataLoadProcess() override;
};

}  // namespace TALMERIX
