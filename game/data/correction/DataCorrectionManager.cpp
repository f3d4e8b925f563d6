/*
 * Brings saved progress in line with the current stage tables, once per start. Init picks the
 * path: old single-level saves are converted stage by stage, while newer saves have their trigger
 * chains rebuilt when the application version differs, and may then have finished stages moved to
 * a new last level. Both paths work on the shared DataManager records and write a new trigger file
 * for each stage they rebuild. A rebuild either walks back from a finished stage's last pad, or
 * works out which pads are done and replays the table over them. DataManager's records and the
 * GameInfo tables must be loaded first.
 */
#include "game/data/correction/DataCorrectionManager.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "game/data/boot/DataManager.h"
#include "game/data/correction/CandyAdjustmentSystem.h"
#include "game/data/correction/TriggerKeyParser.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/Area.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

namespace {

using Azurel::TriggerType;
using Data::Correction::TriggerKeyParser;
using DB::DataManager;

constexpr std::array<Area, 3> kAreas = {Area::Area01_Unlock, Area::Area02_Unlock, Area::Area03_Unlock};

std::string StageName(Enums::Stage stage) {
    return platform::Enum<Enums::Stage>::Name(stage);
}

DB::StageSettingData& Setting(Enums::Stage stage) {
    return GameInfo::StageSettingInfo[stage];
}

// The stage total of star points that completes `level`; 0 for a level the table does not list.
int MaxStarPointOf(const DB::StageSettingData& setting, int level) {
    const auto row = setting.LevelInfo.find(level);
    return row != setting.LevelInfo.end() ? row->second.MaxStarPoint : 0;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Keeps the order in which keys were first seen.
void AddOnce(std::vector<std::string>& list, const std::string& key) {
    if (std::find(list.begin(), list.end(), key) == list.end()) {
        list.push_back(key);
    }
}

// The facility's record in a stage record (const or not); nullptr when the stage has none.
template <typename Record>
auto* BuildingOf(Record& record, FacilityKeys facility) {
    // Uses find rather than indexing, so asking for a missing facility does not add a record for
    // it.
    const auto found = record.buildingDatas.find(facility);
    return found != record.buildingDatas.end() ? &found->second : nullptr;
}

// The slot's worker record in a stage record (const or not); nullptr when the stage has none.
template <typename Record>
auto* WorkerOf(Record& record, const DB::StageData::WorkerSlot& slot) {
    const auto found = record.workerDatas.find(slot);
    return found != record.workerDatas.end() ? &found->second : nullptr;
}

}  // namespace

std::vector<Area> DataCorrectionManager::FinishedAreas(Enums::Stage stage) {
    if (stage == Enums::Stage::Stage1) {
        return {kAreas.begin(), kAreas.end()};
    }
    return {Area::Area01_Unlock, Area::Area02_Unlock};
}

void DataCorrectionManager::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("dataCorrection", dataCorrection);
}

void DataCorrectionManager::Init() {
    // Later calls return here, so the corrections cannot be applied twice.
    if (initialized) {
        return;
    }
    initialized = true;
    DB::User& user = DataManager::user;
    if (!user.Version.empty()) {
        platform::Log::Info(":::: versionChecker " + user.Version);
    }
    // Files from before the later stages have fewer money entries; the list pads itself to seven.
    user.stageMoney();
    // The user record's own StarLevel belongs to the old format, with one level across all stages;
    // newer saves keep a level per stage in stageStarData.
    if (user.StarLevel > 1) {
        platform::Log::Info(":::: 구 데이터입니다.");
        OldDataCorrection();
        // CorrectCandy pays out only at exactly zero candy, so the old amount is cleared first. A
        // player with any upgrade above level 0 then gets nothing back.
        user.set_Candy(0.0f);
        CorrectCandy();
    } else {
        if (user.Version.empty() || user.Version != platform::Application::version()) {
            // Stages past progressStage are not rebuilt.
            for (int s = 0; s <= static_cast<int>(user.progressStage); ++s) {
                VersionUpdate(static_cast<Enums::Stage>(s));
            }
            // The version is stored after the stages have been rebuilt, so a start cut off midway
            // still finds the old version and rebuilds again.
            user.Version = platform::Application::version();
            DataManager::SaveUser_Data(false);
        }
        CorrectCandy();
        if (dataCorrection) {
            DataCorrection();
        }
    }
    // The per-stage working data serves only the rebuild and is dropped once Init is done.
    dataSettingDic.clear();
}

// Splits the old overall level into per-stage progress. Stages whose finish level was reached are
// rebuilt as finished; the first one not reached becomes the current stage and starts afresh. If
// the finish levels were 10 and 20, for example, an old level of 12 would finish the first stage
// and reset the second.
void DataCorrectionManager::OldDataCorrection() {
    DB::User& user = DataManager::user;
    const int oldLevel = user.StarLevel;
    for (const auto& [stage, finishLevel] : kOldFinishLevels) {
        if (oldLevel < finishLevel) {
            user.stageStarData[stage] = DB::User::StageStarData{};
            user.progressStage = stage;
            BuildingAndTrigger_Reset(stage);
            break;
        }
        // The last level must be set before the rebuild, which reads StarLevel to find the pad
        // where its walk starts.
        PlaceAtLastLevel(stage);
        BuildingAndTrigger_DataCorrection(stage);
    }
    // With -1, the next start no longer takes the old-data branch, which needs a level above 1.
    user.StarLevel = -1;
    DataManager::tutorialData.TutorialCount = static_cast<int>(TutorialOrder::TutorialEnd);
    DataManager::tutorialData.GoodsShopTutorial = true;
    DataManager::tutorialData.SnackShopTutorial = true;
    DataManager::SaveTutorial();
    DataManager::SaveUser_Data(false);
    DataManager::SaveStage_Data();
}

// The stage record and the trigger file are reset together, because GetRemainingTriggerData reads
// progress from both and leftovers in either would count as done pads.
void DataCorrectionManager::BuildingAndTrigger_Reset(Enums::Stage stage) {
    DataManager::Instance().ResetData(stage);
    SaveTriggerFile(stage, TriggerSaveData{});
    DataManager::SaveStage_Data(stage);
}

// Rebuilds a finished stage from its last level's Triggerkey: the walk back from that pad sets the
// facilities and adds up the points, then all workers are hired and a trigger file is written with
// that one pad armed. PlaceAtLastLevel must have run first.
void DataCorrectionManager::BuildingAndTrigger_DataCorrection(Enums::Stage stage) {
    const DB::StageSettingData& setting = Setting(stage);
    DB::User::StageStarData& star = DataManager::user.stageStarData[stage];
    // Starts from empty working data, so keys and points from an earlier walk are not carried
    // over.
    Datacorrect& work = dataSettingDic[stage] = Datacorrect{};
    const auto levelRow = setting.LevelInfo.find(star.StarLevel);
    work.currentTriggerkey = levelRow != setting.LevelInfo.end() ? levelRow->second.Triggerkey : "";
    ReverseActivateTrueTriggers(stage, work.currentTriggerkey);
    // Replaces the points set by PlaceAtLastLevel with the sum of the pads the walk visited.
    star.StarPoint = work.starPoint;
    // The rebuilt stage's own workers: a finished stage had every one of them hired.
    for (auto& [slot, worker] : DataManager::stageDataDic[stage].workerDatas) {
        worker.HireWorker = true;
    }
    TriggerSaveData rebuilt;
    const DB::TriggerInfoData* current = setting.FindTrigger(work.currentTriggerkey);
    rebuilt._savetriggerdata[work.currentTriggerkey] = current != nullptr ? current->cost : 0;
    rebuilt._remainingtriggerkeydata.insert(work._remainDic.begin(), work._remainDic.end());
    for (const Area area : FinishedAreas(stage)) {
        rebuilt._areatriggerdata[platform::Enum<Area>::Name(area)] = "Unlock";
    }
    SaveTriggerFile(stage, rebuilt);
    DataManager::SaveStage_Data(stage);
}

// Walks back from a finished stage's last pad through everything it stands on. Worker pads end the walk:
// the rebuild hires every worker of the stage wholesale. Stage1's rental trash-can stand is the one
// facility bought through a pad whose key carries "Worker" ("RentalTrashWorker01_WorkerUnlock"); it stands
// on the main chain, so the walk goes through it to the pads behind it.
void DataCorrectionManager::ReverseActivateTrueTriggers(Enums::Stage stage, const std::string& key) {
    if (Contains(key, "Worker") &&
        !(stage == Enums::Stage::Stage1 && Contains(key, "RentalTrashWorker01_WorkerUnlock"))) {
        return;
    }
    if (key == KeyStore::START_TRIGGER_KEY) {
        return;
    }
    Datacorrect& work = dataSettingDic[stage];
    const DB::TriggerInfoData* row = Setting(stage).FindTrigger(key);
    // A pad's points count once, even if several pads lead back to it. If D needs B and C, and
    // both need A, then A's exp is added a single time.
    if (work.processedKeys.insert(key).second && row != nullptr) {
        work.starPoint += row->exp;
    }
    DB::StageData& record = DataManager::stageDataDic[stage];
    // The playground has no staff pad: its attendant comes with its unlock.
    if (key == "Playground01_Unlock") {
        if (DB::BuildingData* playground = BuildingOf(record, FacilityKeys::Playground01)) {
            playground->HireStaff = true;
        }
    }
    if (row == nullptr) {
        return;
    }
    for (const std::string& need : row->needkey) {
        // Each prerequisite is applied and followed only on its first visit, which also ends the
        // recursion if keys refer to each other.
        if (work.onSameKeys.insert(need).second) {
            // The facility is updated before the walk goes deeper, so later pads are applied
            // before the earlier pads they stand on; ApplyPrerequisite relies on that order.
            ApplyPrerequisite(record, need);
            ReverseActivateTrueTriggers(stage, need);
        }
    }
}

// Credits level rewards only to a player with zero candy and no upgrade above level 0. Spent candy
// leaves upgrades behind, so a zero balance alone does not mean the rewards are missing.
void DataCorrectionManager::CorrectCandy() {
    const DB::User& user = DataManager::user;
    const bool upgraded = std::any_of(user.UpgradeLevelInfo.begin(), user.UpgradeLevelInfo.end(),
                                      [](const auto& upgrade) { return upgrade.second > 0; });
    if (!upgraded && user.Candy() == 0.0f) {
        Data::Correction::CandyAdjustmentSystem::Sync();
    }
}

// Rebuilds one stage's level, points, facility and worker flags and trigger file against the
// current table. Star level and points start again from 1 and 0 and grow as ApplyRow meets done
// pads.
void DataCorrectionManager::VersionUpdate(Enums::Stage stage) {
    DB::User::StageStarData& star = DataManager::user.stageStarData[stage];
    star.StarLevel = 1;
    star.StarPoint = 0;
    // The done keys are worked out first, because they come from the trigger file and stage
    // records that the steps below change.
    const KeySet done = DoneKeys(stage);
    TriggerSaveData rebuilt;
    int level = 1;
    for (const auto& [key, row] : Setting(stage).TriggerInfo) {
        ApplyRow(stage, key, row, done, rebuilt, level);
    }
    // Runs after the loop because it compares the areas' levels with the finished point total.
    OpenReachedAreas(stage, done, rebuilt);
    SaveTriggerFile(stage, rebuilt);
    DataManager::SaveStage_Data(stage);
}

// Collects keys known to be fulfilled from three places: keys already received by waiting pads,
// areas listed in the file, and needs of armed pads that the stage records confirm. The result is
// a starting set; DoneKeys adds everything behind it.
std::vector<std::string> DataCorrectionManager::GetRemainingTriggerData(Enums::Stage stage) {
    TriggerSaveData saved;
    if (LocalDatabase::GetData(TriggerSaveData::Key(stage), saved) == LocalDatabase::Source::New) {
        platform::Log::Warning("[DataCorrectionManager] " + StageName(stage) +
                               " has no readable trigger file; its progress is rebuilt from an empty one.");
        saved = TriggerSaveData{};
    }
    // Once "End" is listed, it alone is enough, since DoneKeys reaches the rest of the chain
    // through its needs.
    if (saved._savetriggerdata.count("End") != 0) {
        return {"End"};
    }
    std::vector<std::string> fulfilled;
    for (const auto& [key, received] : saved._remainingtriggerkeydata) {
        for (const std::string& need : received) {
            AddOnce(fulfilled, need);
        }
    }
    for (const auto& [area, state] : saved._areatriggerdata) {
        AddOnce(fulfilled, area);
    }
    const DB::StageSettingData& setting = Setting(stage);
    const DB::StageData& record = DataManager::stageDataDic[stage];
    for (const auto& [key, price] : saved._savetriggerdata) {
        const DB::TriggerInfoData* row = setting.FindTrigger(key);
        // A saved pad that the current table no longer has is skipped.
        if (row == nullptr) {
            continue;
        }
        for (const std::string& need : row->needkey) {
            // An armed pad does not prove its needs by itself; each one must also show in the
            // facility or worker records.
            if (DoneByRecords(record, need)) {
                AddOnce(fulfilled, need);
            }
        }
    }
    return fulfilled;
}

void DataCorrectionManager::DataCorrection() {
    platform::Log::Info(":::: DataCorrection!@");
    for (const auto& [stage, star] : DataManager::user.stageStarData) {
        if (static_cast<int>(stage) < 0 || static_cast<int>(stage) >= kStageCount) {
            continue;
        }
        // Picks stages flagged as finished whose level differs from the table's last one. A stage
        // finished at level 20, for instance, is moved up when the table now ends at 25.
        if (!star.LevelMax || star.StarLevel == Setting(stage).MaxLevel) {
            continue;
        }
        // The stage already has an entry, so indexing it inside these calls adds nothing to the
        // map being looped over.
        PlaceAtLastLevel(stage);
        BuildingAndTrigger_DataCorrection(stage);
        DataManager::SaveUser_Data(false);
        DataManager::SaveStage_Data(stage);
    }
}

// Every key with a row that the fulfilled keys stand on, themselves included.
DataCorrectionManager::KeySet DataCorrectionManager::DoneKeys(Enums::Stage stage) {
    const DB::StageSettingData& setting = Setting(stage);
    KeySet done;
    std::vector<std::string> pending = GetRemainingTriggerData(stage);
    // Walks the needs with a work list: starting from C, where C needs B and B needs A, the result
    // holds all three. A key enters the set once, so shared or circular needs do not loop forever,
    // and a key without a row is dropped along with whatever it might lead to.
    while (!pending.empty()) {
        const std::string key = std::move(pending.back());
        pending.pop_back();
        const DB::TriggerInfoData* row = setting.FindTrigger(key);
        if (row != nullptr && done.insert(key).second) {
            pending.insert(pending.end(), row->needkey.begin(), row->needkey.end());
        }
    }
    return done;
}

// One row of the stage's chain: a done pad counts its points and restores its staff or worker, a pad
// waiting on some keys keeps the ones it has, and the pad whose keys are all done is armed at full price.
void DataCorrectionManager::ApplyRow(Enums::Stage stage, const std::string& key,
                                     const DB::TriggerInfoData& row, const KeySet& done,
                                     TriggerSaveData& rebuilt, int& level) {
    // Area rows add no points and are not armed here; OpenReachedAreas arms them by point total.
    if (Contains(key, "Area")) {
        if (done.count(key) != 0) {
            rebuilt._areatriggerdata[key] = "Unlock";
        }
        return;
    }
    std::vector<std::string> met;
    std::copy_if(row.needkey.begin(), row.needkey.end(), std::back_inserter(met),
                 [&done](const std::string& need) { return done.count(need) != 0; });
    const bool isDone = done.count(key) != 0;
    const bool isEnd = Contains(key, "End");
    DB::StageData& record = DataManager::stageDataDic[stage];
    // A key is read as a facility first and as a worker only if that fails, so at most one of the
    // two records is touched.
    const auto facility = isEnd ? std::nullopt : TriggerKeyParser::Facility(key);
    const auto workerPad = isEnd || facility ? std::nullopt : TriggerKeyParser::Worker(key);
    DB::BuildingData* building = facility ? BuildingOf(record, facility->facility) : nullptr;
    DB::WorkerData* worker = workerPad ? WorkerOf(record, workerPad->slot) : nullptr;

    // With needs A and B and only A done, the pad is left waiting with A as received. With both
    // done and the pad itself not, it falls through and is armed. A row without needs is armed
    // unless it is already done.
    if (met.size() < row.needkey.size() || isDone) {
        if (isDone) {
            CountPoints(stage, row.exp, level);
            if (building != nullptr) {
                building->HireStaff = StaffOfDone(facility->facility, done);
            }
            if (worker != nullptr) {
                RestoreWorker(*worker, workerPad->type);
            }
        }
        if (!met.empty() && met.size() < row.needkey.size()) {
            std::vector<std::string>& received = rebuilt._remainingtriggerkeydata[key];
            for (const std::string& need : met) {
                AddOnce(received, need);
            }
        }
        if (key == "End" && isDone) {
            rebuilt._savetriggerdata["End"] = 0;
        }
        return;
    }
    rebuilt._savetriggerdata[key] = row.cost;
    // Arming a level pad leaves the staff flag alone; arming another facility pad clears it. Rows
    // are applied in table order, so a later row can override what an earlier one set for the same
    // facility.
    if (building != nullptr && !Contains(key, "_Lv")) {
        building->HireStaff = false;
    }
    if (worker != nullptr) {
        KeepHireOfArmed(*worker, workerPad->slot, done);
    }
    // Arming the end pad means the stage is finished, so the counted level and points give way to
    // the last level's values.
    if (isEnd) {
        PlaceAtLastLevel(stage);
    }
}

// Arms an area whose level has been reached but which is neither done nor already armed. An area
// named by level 4's Triggerkey, for example, needs the points that complete level 3.
void DataCorrectionManager::OpenReachedAreas(Enums::Stage stage, const KeySet& done,
                                             TriggerSaveData& rebuilt) {
    const DB::StageSettingData& setting = Setting(stage);
    const int levels = static_cast<int>(setting.LevelInfo.size());
    const int points = DataManager::user.stageStarData[stage].StarPoint;
    for (const Area area : kAreas) {
        const std::string name = platform::Enum<Area>::Name(area);
        // An area that no earlier level names is taken to open at the last level; with fewer than
        // two levels, nothing is armed.
        int opensAt = levels;
        for (int level = 1; level < levels; ++level) {
            const auto row = setting.LevelInfo.find(level);
            if (row != setting.LevelInfo.end() && row->second.Triggerkey == name) {
                opensAt = level;
                break;
            }
        }
        const DB::TriggerInfoData* row = setting.FindTrigger(name);
        if (opensAt > 1 && points >= MaxStarPointOf(setting, opensAt - 1) && done.count(name) == 0 &&
            rebuilt._savetriggerdata.count(name) == 0 && row != nullptr) {
            rebuilt._savetriggerdata[name] = row->cost;
        }
    }
}

// Adds a done pad's star points; the level rises at most once per pad.
void DataCorrectionManager::CountPoints(Enums::Stage stage, int exp, int& level) {
    const DB::StageSettingData& setting = Setting(stage);
    DB::User::StageStarData& star = DataManager::user.stageStarData[stage];
    star.StarPoint += exp;
    // The caller's level and StarLevel rise together. With totals of 10 and 25 for levels 1 and 2,
    // a first pad worth 30 lifts the stage to level 2 only, and the next done pad lifts it to
    // level 3.
    if (star.StarPoint >= MaxStarPointOf(setting, level) && star.StarLevel < setting.MaxLevel) {
        ++star.StarLevel;
        ++level;
    }
}

// For most facilities, any done pad implies staff. The ticket office has its own staff pad that
// must be done, and the photo zone never has staff.
bool DataCorrectionManager::StaffOfDone(FacilityKeys facility, const KeySet& done) {
    if (facility == FacilityKeys::TicketOffice) {
        return done.count("TicketOffice_Staff") != 0;
    }
    return facility != FacilityKeys::PhotoZone;
}

void DataCorrectionManager::RestoreWorker(DB::WorkerData& worker, Azurel::TriggerType type) {
    // The level is the pad type's distance from Worker_Unlock, 0 for the unlock pad itself, so the
    // order of the enumerators matters.
    const int upgrades = static_cast<int>(type) - static_cast<int>(TriggerType::Worker_Unlock);
    if (type == TriggerType::Worker_Unlock) {
        worker.HireWorker = true;
    }
    worker.SpeedLevel = upgrades;
    worker.PowerLevel = upgrades;
}

// The worker whose next pad is armed stays hired when any of its pads was paid.
void DataCorrectionManager::KeepHireOfArmed(DB::WorkerData& worker, const DB::StageData::WorkerSlot& slot,
                                            const KeySet& done) {
    constexpr std::array<TriggerType, 4> kWorkerPads = {TriggerType::Worker_Lv3, TriggerType::Worker_Lv2,
                                                        TriggerType::Worker_Lv1, TriggerType::Worker_Unlock};
    const bool paid = std::any_of(kWorkerPads.begin(), kWorkerPads.end(), [&](TriggerType type) {
        return done.count(TriggerKeyParser::WorkerKey(slot, type)) != 0;
    });
    if (paid) {
        worker.HireWorker = true;
        return;
    }
    // With no pad paid, the worker goes back to unhired with no upgrades.
    worker.HireWorker = false;
    worker.SpeedLevel = 0;
    worker.PowerLevel = 0;
}

bool DataCorrectionManager::DoneByRecords(const DB::StageData& record, const std::string& key) {
    if (const auto pad = TriggerKeyParser::Facility(key)) {
        const DB::BuildingData* building = BuildingOf(record, pad->facility);
        if (building == nullptr) {
            return false;
        }
        // A negative Level means the facility is still locked, so Level 1 satisfies the unlock and
        // _Lv1 pads but not _Lv2. Other pad types are judged by the staff flag.
        switch (pad->type) {
            case TriggerType::_Unlock:
                return building->Level >= 0;
            case TriggerType::_Lv1:
                return building->Level > 0;
            case TriggerType::_Lv2:
                return building->Level > 1;
            default:
                return building->HireStaff;
        }
    }
    if (const auto pad = TriggerKeyParser::Worker(key)) {
        const DB::WorkerData* worker = WorkerOf(record, pad->slot);
        if (worker == nullptr) {
            return false;
        }
        if (pad->type == TriggerType::Worker_Unlock) {
            return worker->HireWorker;
        }
        // For Worker_Lv1 the difference is 0, so a SpeedLevel of 1 is enough.
        return worker->SpeedLevel > static_cast<int>(pad->type) - static_cast<int>(TriggerType::Worker_Lv1);
    }
    return false;
}

// Marks the facility behind a prerequisite as bought. Keys that are not facility pads, or whose
// facility has no record, change nothing.
void DataCorrectionManager::ApplyPrerequisite(DB::StageData& record, const std::string& key) {
    const auto pad = TriggerKeyParser::Facility(key);
    DB::BuildingData* building = pad ? BuildingOf(record, pad->facility) : nullptr;
    if (building == nullptr) {
        return;
    }
    const bool staffed = pad->facility != FacilityKeys::PhotoZone;
    switch (pad->type) {
        case TriggerType::_Unlock:
            // A locked facility is only opened here; one already opened by a later pad gets its
            // staff instead.
            if (building->Level < 0) {
                building->Level = 0;
            } else {
                building->HireStaff = staffed;
            }
            break;
        case TriggerType::_Lv1:
            building->HireStaff = staffed;
            // Keeps a level 2 set earlier in the walk, since _Lv2 pads may be met before _Lv1.
            building->Level = std::max(building->Level, 1);
            break;
        case TriggerType::_Lv2:
            building->Level = 2;
            building->HireStaff = staffed;
            break;
        default:
            building->HireStaff = staffed;
            break;
    }
}

void DataCorrectionManager::SaveTriggerFile(Enums::Stage stage, const TriggerSaveData& data) {
    // Uses the key that GetRemainingTriggerData reads, so the next rebuild starts from this file.
    LocalDatabase::SetRecord(TriggerSaveData::Key(stage), data);
}

// A finished stage: its last level, flagged at maximum, with the points that complete the level before.
void DataCorrectionManager::PlaceAtLastLevel(Enums::Stage stage) {
    const DB::StageSettingData& setting = Setting(stage);
    DB::User::StageStarData& star = DataManager::user.stageStarData[stage];
    star.StarLevel = setting.MaxLevel;
    star.LevelMax = true;
    // With a MaxLevel of 20, the points are level 19's MaxStarPoint.
    star.StarPoint = MaxStarPointOf(setting, setting.MaxLevel - 1);
}

}  // namespace TALMERIX
