#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "game/data/correction/Datacorrect.h"
#include "game/data/saves/StageData.h"
#include "game/data/saves/TriggerSaveData.h"
#include "game/data/saves/WorkerData.h"
#include "game/data/tables/rows/StageSettingData.h"
#include "game/data/vocabulary/Area.h"
#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/data/vocabulary/TriggerType.h"

namespace TALMERIX {

// Brings saves of earlier versions up to date, once per process, before the first stage scene loads. A
// save from before per-stage star levels is converted (finished stages rebuilt as finished, the stage in
// progress reset); a save of another version has every reached stage's progress recomputed from its
// trigger file; a player who never bought an upgrade and holds no candy gets the candy of every level.
class DataCorrectionManager : public Singleton<DataCorrectionManager> {
public:
    // Set on the scene object: re-finish stages marked finished that stand below their last level.
    bool dataCorrection = false;
    // The working state of each stage being rebuilt; lives only during Init.
    nlohmann::ordered_map<Enums::Stage, Datacorrect> dataSettingDic;

    // The old global star level at which each of the first four stages counted as finished; a stage spans
    // the levels from the previous stage's value up to its own, so these fix the first four stages' level
    // counts.
    static constexpr std::array<std::pair<Enums::Stage, int>, 4> kOldFinishLevels = {{
        {Enums::Stage::Stage1, 7},
        {Enums::Stage::Stage2, 13},
        {Enums::Stage::Stage3, 19},
        {Enums::Stage::Stage4, 25},
    }};

    void Serialize(platform::FieldVisitor& visitor) override;

    // The areas a finished stage has open: three on Stage1, two on every other stage.
    static std::vector<Area> FinishedAreas(Enums::Stage stage);

    // The whole correction of the hub's records; only the first call of a process does anything.
    void Init();

private:
    // A set of trigger keys, as the correction collects them.
    using KeySet = std::set<std::string>;

    void OldDataCorrection();
    void BuildingAndTrigger_Reset(Enums::Stage stage);
    void BuildingAndTrigger_DataCorrection(Enums::Stage stage);
    void ReverseActivateTrueTriggers(Enums::Stage stage, const std::string& key);
    void CorrectCandy();
    void VersionUpdate(Enums::Stage stage);
    std::vector<std::string> GetRemainingTriggerData(Enums::Stage stage);
    void DataCorrection();

    // Steps of VersionUpdate.
    KeySet DoneKeys(Enums::Stage stage);
    void ApplyRow(Enums::Stage stage, const std::string& key, const DB::TriggerInfoData& row,
                  const KeySet& done, TriggerSaveData& rebuilt, int& level);
    void OpenReachedAreas(Enums::Stage stage, const KeySet& done, TriggerSaveData& rebuilt);
    static void CountPoints(Enums::Stage stage, int exp, int& level);
    static bool StaffOfDone(FacilityKeys facility, const KeySet& done);
    static void RestoreWorker(DB::WorkerData& worker, Azurel::TriggerType type);
    static void KeepHireOfArmed(DB::WorkerData& worker, const DB::StageData::WorkerSlot& slot,
                                const KeySet& done);
    // Whether the stage's records show `key` as paid; a key of no facility or worker slot is not.
    static bool DoneByRecords(const DB::StageData& record, const std::string& key);

    // The facility change of a prerequisite met on the walk back from a finished stage's last level.
    static void ApplyPrerequisite(DB::StageData& record, const std::string& key);
    static void SaveTriggerFile(Enums::Stage stage, const TriggerSaveData& data);
    static void PlaceAtLastLevel(Enums::Stage stage);

    // Init has run in this process.
    static inline bool initialized = false;
};

}  // namespace TALMERIX
