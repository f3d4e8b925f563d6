/*
 * Looks a facility's record up with find, so asking for a missing key never creates one.
 */
#include "game/park/facilities/FacilityRecord.h"

#include "game/data/boot/DataManager.h"

TALMERIX::DB::BuildingData* FacilityRecord(FacilityKeys key) {
    auto& records = TALMERIX::DB::DataManager::stageData().buildingDatas;
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}
