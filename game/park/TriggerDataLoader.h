#pragma once

#include <optional>

#include "game/data/Enums.h"
#include "game/data/FileDataLoader.h"
#include "game/data/TriggerSaveData.h"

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
