#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/saves/StageData.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"

namespace TALMERIX::Data::Correction {

// Reads what a trigger key names: a facility and one of its four pad kinds ("GoodsShop_01_Lv1"), or a
// worker slot and one of its four pad kinds ("Clean01Worker_Unlock"). The save correction uses it to tell
// which record a key stands for.
class TriggerKeyParser {
public:
    // A facility pad: the facility and `_Unlock`, `_Lv1`, `_Lv2` or `_Staff`.
    struct FacilityTrigger {
        FacilityKeys facility;
        Azurel::TriggerType type;
    };
    // A worker pad: the slot and `Worker_Unlock` to `Worker_Lv3`.
    struct WorkerTrigger {
        DB::StageData::WorkerSlot slot;
        Azurel::TriggerType type;
    };

    // The facility pad `key` names; the goods shops are named by the first two parts ("GoodsShop_01").
    static std::optional<FacilityTrigger> Facility(std::string_view key);
    // The worker pad `key` names: the text before the first "0" is the work type, that "0" and the digit
    // after it make the worker number, and the second part is the pad kind after "Worker_".
    static std::optional<WorkerTrigger> Worker(std::string_view key);
    // The key of a worker pad: "Clean", "0", the worker number counted from 1, "Worker_Lv1".
    static std::string WorkerKey(const DB::StageData::WorkerSlot& slot, Azurel::TriggerType type);
};

}  // namespace TALMERIX::Data::Correction
