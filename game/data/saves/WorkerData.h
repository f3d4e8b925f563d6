#pragma once

#include "game/data/vocabulary/Enums.h"

namespace TALMERIX::DB {

// The record of one worker slot of a stage. The slot's key is kept by the stage record; the copies here
// stay None and Worker01 until the scene's worker set takes the record.
class WorkerData {
public:
    // Copy of the slot's work type.
    Enums::WorkType workType = Enums::WorkType::None;
    // Copy of the slot's worker number.
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;
    // The worker is hired.
    bool HireWorker = false;
    // Speed upgrade level.
    int SpeedLevel = 0;
    // Power upgrade level.
    int PowerLevel = 0;

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("workType", workType);
        fields.Field("workCount", workCount);
        fields.Field("HireWorker", HireWorker);
        fields.Field("SpeedLevel", SpeedLevel);
        fields.Field("PowerLevel", PowerLevel);
    }
};

}  // namespace TALMERIX::DB
