/*
 * Ties one worker slot of the scene to its saved record and its live worker. Awake registers the
 * slot, and the manager later calls Init, which prepares the places and pool key and brings back a
 * worker whose record says hired. A new hire and a restore share HireWorker and WorkerGenerate;
 * the restore stops before the sound, camera and saving. Upgrades change the record first and then
 * tell the worker, if there is one.
 */
#include "game/characters/workers/WorkerSet.h"

#include <algorithm>
#include <cctype>

#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerStats.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Component::Worker {

namespace {
// Seconds the upgrade effect shows on the worker.
constexpr float kEffectSeconds = 2.0f;
}  // namespace

void WorkerSet::Awake() {
    WorkerManager::Instance().workerSets.emplace_back(this);
}

// The record is found by type and number together, so two slots that share both share one record.
// Both values are written back on each call, which keeps the record's own fields in step with its
// key.
DB::WorkerData& WorkerSet::workerData() const {
    DB::WorkerData& record = DB::DataManager::stageData().workerDatas[{workType, workCount}];
    record.workType = workType;
    record.workCount = workCount;
    return record;
}

void WorkerSet::Init() {
    // Called for its side effect: the record carries its type and number even if no worker was
    // hired.
    workerData();
    const platform::Vector3 working = workingArea ? workingArea->position() : transform().position();
    // workerCreatePos is an offset from the slot, while the look point is passed on as it stands.
    // The set and the key below must be ready before Restore, because WorkerGenerate uses the key
    // and hands this slot to the worker's Init.
    positionSet =
        WorkPositionSet(transform().position() + workerCreatePos, working, workerLookAtPos, searchRadius);
    _workerKey = GetWorkerObjectKey();
    Restore();
}

// Numbered variants of a work type share one template: a name such as Abc2 would become Abc
// followed by SUFFIX. The lambda takes unsigned char because isdigit is undefined for negative
// values.
std::string WorkerSet::GetWorkerObjectKey() const {
    std::string name = platform::Enum<Enums::WorkType>::Name(workType);
    std::erase_if(name, [](unsigned char c) { return std::isdigit(c) != 0; });
    return name + std::string(SUFFIX);
}

void WorkerSet::Restore() {
    if (workerData().HireWorker) {
        HireWorker(0, true);
    }
}

void WorkerSet::HireWorker(int /*getExp*/, bool restore) {
    // A repeated hire or a second Init ends here, so the slot keeps its one worker and nothing
    // more is taken from the pool.
    if (_workerComponent) {
        platform::Log::Warning("WorkerSet: " + gameObject().name() +
                               " has its worker already; no second one");
        return;
    }
    _workerComponent = WorkerGenerate(*this);
    // A restored worker is already recorded as hired, so the flag, sound, camera visit and save
    // belong to a new hire.
    if (restore) {
        return;
    }
    workerData().HireWorker = true;
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Upgrade).Forget();
    if (_workerComponent) {
        WorkerManager::Instance().WorkerUpgradeProduction(_workerComponent->transform());
    }
    SaveData();
}

MoveWorker* WorkerSet::WorkerGenerate(WorkerSet& _set) {
    ObjectPool& pool = ObjectPool::Instance();
    platform::GameObject* object = pool.GetObjectFromPool(_set._workerKey);
    if (object == nullptr) {
        platform::Log::Error("WorkerSet: the pool has no worker " + _set._workerKey + " for " +
                             _set.gameObject().name());
        return nullptr;
    }
    object->SetActive(true);
    MoveWorker* worker = pool.FindComponent<MoveWorker>(object);
    if (worker == nullptr) {
        platform::Log::Error("WorkerSet: the template " + _set._workerKey + " has no worker behaviour");
        // The object was already taken and activated, so it goes back to the pool before the
        // failure is reported as null.
        pool.ReturnObjectToPool(object);
        return nullptr;
    }
    worker->Init(_set);
    return worker;
}

// One upgrade raises both levels together: power 2 and speed 3 become 3 and 4. The level argument
// is ignored. A slot without a worker still gains its levels, sound and star points, just no
// camera visit or effect.
void WorkerSet::Upgrade(int /*level*/, int getexp) {
    if (_workerComponent && !ProductionManager::Instance().cheat) {
        WorkerManager::Instance().WorkerUpgradeProduction(_workerComponent->transform());
    }
    UpgradeEffects(UpgradeType::Power);
    UpgradeEffects(UpgradeType::Speed);
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Upgrade_2).Forget();
    if (_workerComponent) {
        WorkerManager::Instance().WorkerParticle(_workerComponent->transform(), kEffectSeconds);
    }
    // The points are added after UpgradeEffects has saved, so the SaveData that follows is needed
    // to store them.
    DB::DataManager::user.GetStarPoint(getexp);
    SaveData();
}

void WorkerSet::UpgradeEffects(UpgradeType _upType) {
    // The level is raised before the worker is told, since the update call passes no level. A type
    // other than Power counts as Speed.
    DB::WorkerData& record = workerData();
    if (_upType == UpgradeType::Power) {
        record.PowerLevel += 1;
        if (_workerComponent) {
            _workerComponent->UpdatePower();
        }
    } else {
        record.SpeedLevel += 1;
        if (_workerComponent) {
            _workerComponent->UpdateSpeed();
        }
    }
    SaveData();
}

void WorkerSet::SaveData() {
    DB::DataManager::SaveUser_Data(false);
    DB::DataManager::SaveStage_Data();
}

// Hires without camera, sound or star points, then lifts both levels straight to the table's
// maximum: with a maximum of 5, levels 1 and 3 both become 5. Without a table row the levels stay
// as they are.
void WorkerSet::CheatWorkerSetting() {
    DB::WorkerData& record = workerData();
    if (!record.HireWorker) {
        if (!_workerComponent) {
            _workerComponent = WorkerGenerate(*this);
        }
        record.HireWorker = true;
    }
    const auto row = GameInfo::WorkerUpgradeInfo.find(WorkerStats::RowKey(workType));
    if (row != GameInfo::WorkerUpgradeInfo.end()) {
        record.PowerLevel = row->second.upgradeLevelMax;
        record.SpeedLevel = row->second.upgradeLevelMax;
    }
    // Reached for a worker that was there before as well as a new one, so both pick up the changed
    // levels.
    if (_workerComponent) {
        _workerComponent->UpdatePower();
        _workerComponent->UpdateSpeed();
    }
    SaveData();
}

// positionSet and _workerKey are not visited because Init derives them from these fields.
void WorkerSet::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("workType", workType);
    visitor.Field("workCount", workCount);
    visitor.Field("trashTypes", trashTypes);
    visitor.Field("workerCreatePos", workerCreatePos);
    visitor.Field("workerLookAtPos", workerLookAtPos);
    visitor.Field("workingArea", workingArea);
    visitor.Field("searchRadius", searchRadius);
    visitor.Field("markOn", markOn);
}

}  // namespace TALMERIX::Component::Worker
