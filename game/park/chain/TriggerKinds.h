#pragma once

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"

namespace TALMERIX::Azurel {

// What a trigger type stands for, and whether a facility's record already passed it.
class TriggerKinds {
public:
    // A facility's unlock, level or staff pad.
    static bool IsFacility(TriggerType type) {
        return type >= TriggerType::_Unlock && type <= TriggerType::_Staff;
    }
    // A worker's hire or upgrade pad.
    static bool IsWorker(TriggerType type) {
        return type >= TriggerType::Worker_Unlock && type <= TriggerType::Worker_Lv3;
    }
    // An area's pad.
    static bool IsArea(TriggerType type) {
        return type >= TriggerType::Area01_Unlock && type <= TriggerType::Area03_Unlock;
    }
    // The facility is built (`None`, `_Unlock`), above level 0 (`_Lv1`) or 1 (`_Lv2`), or staffed
    // (`_Staff`); false for the other types and a facility the stage does not hold.
    static bool Passed(FacilityKeys facility, TriggerType type);
};

}  // namespace TALMERIX::Azurel
