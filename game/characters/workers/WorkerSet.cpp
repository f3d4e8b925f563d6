#include "game/characters/workers/WorkerSet.h"

#include "game/data/boot/DataManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Component::Worker {

DB::WorkerData& WorkerSet::workerData() const {
    DB::WorkerData& record = DB::DataManager::stageData().workerDatas[{workType, workCount}];
    record.workType = workType;
    record.workCount = workCount;
    return record;
}

void WorkerSet::HireWorker(int /*getExp*/, bool restore) {
    if (restore) {
        return;
    }
    workerData().HireWorker = true;
    DB::DataManager::SaveStage_Data();
}

void WorkerSet::Upgrade(int /*level*/, int getexp) {
    DB::WorkerData& record = workerData();
    record.PowerLevel += 1;
    record.SpeedLevel += 1;
    DB::DataManager::user.GetStarPoint(getexp);
    DB::DataManager::SaveStage_Data();
}

void WorkerSet::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("workType", workType);
    visitor.Field("workCount", workCount);
}

}  // namespace TALMERIX::Component::Worker
