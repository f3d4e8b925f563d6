#pragma once

#include <string>
#include <utility>

#include <nlohmann/ordered_map.hpp>

#include "game/data/saves/BuildingData.h"
#include "game/data/saves/WorkerData.h"
#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/FacilityKeys.h"

namespace TALMERIX::DB {

// The record of one stage, saved under the stage's name. Maps keep insertion order: slots appear in the
// order they were first made, and a loaded stage keeps the file's order.
class StageData {
public:
    // A worker slot: its work type and its number within the type.
    using WorkerSlot = std::pair<Enums::WorkType, Enums::WorkCount>;

    // The saved copy of the worker records, keyed "Clean,Worker01".
    nlohmann::ordered_map<std::string, WorkerData> workerdatas;
    // The facility records by facility.
    nlohmann::ordered_map<FacilityKeys, BuildingData> buildingDatas;
    // The worker records by slot, which all game code uses; not saved.
    nlohmann::ordered_map<WorkerSlot, WorkerData> workerDatas;

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("workerdatas", workerdatas);
        fields.Field("buildingDatas", buildingDatas);
    }

    // The saved key of a worker slot: the two names with a comma between ("Repair,Worker02").
    static std::string WorkerKey(const WorkerSlot& slot);
    // Before a save: the saved copy made again from the slot records, in their order.
    void SaveWorkerKeys();
    // After a load: the slot records made again from the saved copy; a key that names no slot is
    // skipped with an error log.
    void LoadWorkerKeys();
    // Brings values read from a file back into range, with an error log for each: facility levels from -1
    // (locked) to 2, model variants, income piles and worker levels from 0. Answers how many it changed.
    int ClampToKnownRanges();
};

}  // namespace TALMERIX::DB
