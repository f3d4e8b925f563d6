#pragma once

#include "game/data/saves/WorkerData.h"
#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Component::Worker {

// One hireable worker slot of the stage: its work type and number, and the worker's saved record, which
// its hire and upgrade pads change.
class WorkerSet : public platform::Behaviour {
public:
    // Which worker this slot stands for.
    Enums::WorkType workType = Enums::WorkType::None;
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;

    // The slot's record in the selected stage's record, made when the stage holds none.
    DB::WorkerData& workerData() const;
    // Marks the worker hired and saves; a restore changes nothing.
    void HireWorker(int getExp, bool restore);
    // Raises the worker's power and speed by one and grants `getexp` star points; the pad's level is not
    // used.
    void Upgrade(int level, int getexp);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::Worker
