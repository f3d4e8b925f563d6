/*
 * Tells from a facility's record whether the step a pad type stands for is already done; without a
 * record the answer is no.
 */
#include "game/park/chain/TriggerKinds.h"

#include "game/park/facilities/FacilityRecord.h"

namespace TALMERIX::Azurel {

bool TriggerKinds::Passed(FacilityKeys facility, TriggerType type) {
    const DB::BuildingData* record = FacilityRecord(facility);
    if (!record) {
        return false;
    }
    switch (type) {
        case TriggerType::None:
        case TriggerType::_Unlock:
            return !record->Islocked();
        // Levels count as reached or passed: level 1 satisfies _Lv1 but not _Lv2, and level 2
        // satisfies both.
        case TriggerType::_Lv1:
            return record->Level > 0;
        case TriggerType::_Lv2:
            return record->Level > 1;
        case TriggerType::_Staff:
            return record->HireStaff;
        default:
            return false;
    }
}

}  // namespace TALMERIX::Azurel
