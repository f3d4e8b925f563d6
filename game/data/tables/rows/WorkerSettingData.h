#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/vocabulary/TriggerType.h"

namespace TALMERIX::DB {

// The prerequisites of one worker slot, by pad kind.
struct WorkerSettingData {
    // Pad kind to the keys it needs.
    std::map<Azurel::TriggerType, std::vector<std::string>> workerNeedKey;
};

}  // namespace TALMERIX::DB
