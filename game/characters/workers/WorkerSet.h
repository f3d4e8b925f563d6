#pragma once

#include <string>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/characters/workers/WorkPositionSet.h"
#include "game/data/saves/WorkerData.h"
#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::Worker {

class MoveWorker;

// One hireable worker of the stage: its work type and number, where it lives and works, and its saved
// record. It creates the worker when hired (or when the stage loads with it hired) and applies the
// upgrades its pads sell.
class WorkerSet : public platform::Behaviour {
public:
    // What an upgrade raises.
    enum class UpgradeType { Power = 0, Speed = 1 };

    // Which worker this slot stands for.
    Enums::WorkType workType = Enums::WorkType::None;
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;
    // The item kinds the worker handles.
    std::vector<TrashType> trashTypes;
    // The worker's home, as an offset from the slot.
    platform::Vector3 workerCreatePos;
    // The world point the worker looks at when it stands at home.
    platform::Vector3 workerLookAtPos;
    // The centre of the work area, and its radius.
    platform::Ref<platform::Transform> workingArea;
    float searchRadius = 3.0f;
    // Draw the area in an editor.
    bool markOn = false;

    // The created worker.
    platform::Ref<MoveWorker> _workerComponent;
    // The worker's places, built by Init.
    WorkPositionSet positionSet;
    // The pool key of the worker.
    std::string _workerKey;

    static constexpr std::string_view SUFFIX = "Worker";

    // Registers with the stage's worker manager.
    void Awake() override;
    // Takes (or makes) the record, builds the places and the key, and brings back a hired worker.
    void Init();
    // The work type's name without digits, then "Worker".
    std::string GetWorkerObjectKey() const;
    // Recreates the worker, silently, when the record says hired.
    void Restore();
    // Creates the worker; unless restoring, marks it hired with the sound and camera, and saves. A slot
    // that has its worker already hires no second one.
    void HireWorker(int getExp, bool restore);
    // Takes a worker from the pool and starts it for `_set`; none when the pool has no fitting template.
    MoveWorker* WorkerGenerate(WorkerSet& _set);
    // Raises power and speed by one level each, with the presentation, and grants `getexp` star points;
    // the pad's level is not used.
    void Upgrade(int level, int getexp);
    // Raises one level, updates the worker and saves.
    void UpgradeEffects(UpgradeType _upType);
    // Saves the player record (without its change event) and the stage record.
    void SaveData();
    // Developer set-up: hired, both levels at the row's highest.
    void CheatWorkerSetting();

    // The slot's record in the selected stage's record, made when the stage holds none.
    DB::WorkerData& workerData() const;

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::Worker
