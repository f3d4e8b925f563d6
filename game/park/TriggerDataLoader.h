#pragma once

#include <optional>

#include "game/data/saves/FileDataLoader.h"
#include "game/data/saves/TriggerSaveData.h"

namespace TALMERIX {

// Reads the selected stage's trigger progress file.
class TriggerDataLoader : public FileDataLoader<TriggerSaveData> {
public:
    // Whether the stage had a file to read; set by the load.
    bool found = false;

protected:
    // The stage's record; an empty one when the stage has no readable file yet.
    std::optional<TriggerSaveData> DataLoadProcess() override;
};

}  // namespace TALMERIX
