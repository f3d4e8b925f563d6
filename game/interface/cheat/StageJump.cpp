/*
 * Rewrites the selected stage's progress so that it reads as finished. FinishSelectedStage first
 * checks that the stage has settings and is not yet at its top, then runs the private steps in
 * turn, ending with the tutorial. FinishStars and FinishTriggers rely on that check, because they
 * look the settings up with at() and expect the stage to be there. Target stands apart: it only
 * works out a stage and changes no record.
 */
#include "game/interface/cheat/StageJump.h"

#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/Area.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Cheats {

using DB::DataManager;

namespace {

constexpr int kTopFacilityLevel = 2;
constexpr int kFinishedTutorial = 8;
constexpr const char* kUnlocked = "Unlock";

// The facilities a finished stage leaves at level 0.
bool StaysAtFirstLevel(FacilityKeys key) {
    return key == FacilityKeys::GoodsShop_01 || key == FacilityKeys::GoodsShop_02 ||
           key == FacilityKeys::PhotoZone;
}

}  // namespace

Enums::Stage StageJump::Target(Enums::Stage selected, bool jump) {
    if (!jump) {
        return selected;
    }
    const int next = static_cast<int>(selected) + 1;
    // End is a bound and not a stage to land on, so reaching it goes back to Stage1.
    return next >= static_cast<int>(Enums::Stage::End) ? Enums::Stage::Stage1
                                                       : static_cast<Enums::Stage>(next);
}

bool StageJump::FinishSelectedStage() {
    const Enums::Stage stage = DataManager::user.SelectedStage;
    const auto settings = GameInfo::StageSettingInfo.find(stage);
    // Both early returns come before the first write, so an answer of false leaves every record
    // untouched.
    if (settings == GameInfo::StageSettingInfo.end()) {
        return false;
    }
    const int maxLevel = settings->second.MaxLevel;
    const auto stars = DataManager::user.stageStarData.find(stage);
    // A stage with no star entry yet counts as unfinished.
    if (stars != DataManager::user.stageStarData.end() && stars->second.StarLevel >= maxLevel) {
        return false;
    }
    FinishStars(stage, maxLevel);
    FinishTriggers(stage, maxLevel);
    FinishFacilities(stage);
    FinishWorkers();
    // Saved only after the steps above, so that no half-changed stage is written.
    DataManager::SaveStage_Data();
    EndTutorial();
    return true;
}

void StageJump::FinishStars(Enums::Stage stage, int maxLevel) {
    const auto& levels = GameInfo::StageSettingInfo.at(stage).LevelInfo;
    // A stage of a single level has no level before its top: its points start from nothing.
    const auto before = levels.find(maxLevel - 1);
    // The subscript creates the entry when the stage has none yet.
    auto& stars = DataManager::user.stageStarData[stage];
    // With a top level of 5, the points are level 4's MaxStarPoint.
    stars.StarPoint = before != levels.end() ? before->second.MaxStarPoint : 0;
    stars.StarLevel = maxLevel;
    stars.LevelMax = true;
}

void StageJump::FinishTriggers(Enums::Stage stage, int maxLevel) {
    auto& triggers = Azurel::TriggerManager::Instance();
    TriggerSaveData& progress = triggers._triggerSaveData;
    // Earlier progress is dropped, so that the top level's trigger key, stored with 0, is the only
    // one left. If the table has no row for the top level, the map stays empty.
    progress._savetriggerdata.clear();
    progress._remainingtriggerkeydata.clear();
    const auto& levels = GameInfo::StageSettingInfo.at(stage).LevelInfo;
    if (const auto top = levels.find(maxLevel); top != levels.end()) {
        progress._savetriggerdata[top->second.Triggerkey] = 0;
    }
    progress._areatriggerdata.clear();
    for (const Area area : {Area::Area01_Unlock, Area::Area02_Unlock, Area::Area03_Unlock}) {
        // The key is the enumerator's name as text, so renaming an Area value also changes what is
        // stored here.
        progress._areatriggerdata[platform::Enum<Area>::Name(area)] = kUnlocked;
    }
    triggers.SaveTriggerData();
}

void StageJump::FinishFacilities(Enums::Stage stage) {
    auto& buildings = DataManager::stageData().buildingDatas;
    // In the two stages with a playground, a playground already built stays at its first level.
    const bool playgroundStage = stage == Enums::Stage::Stage2 || stage == Enums::Stage::Stage6;
    const auto playground = buildings.find(FacilityKeys::Playground01);
    // Read before the loop rewrites the records, so that it tells how the playground stood before
    // the jump.
    const bool playgroundBuilt = playground != buildings.end() && !playground->second.Islocked();
    for (auto& [key, record] : buildings) {
        record.ModelingIndex = 0;
        record.HireStaff = key != FacilityKeys::PhotoZone;
        // In Stage2 a playground already built gets level 0 and a locked one level 2; in Stage1 it
        // gets 2 either way.
        const bool firstLevel = StaysAtFirstLevel(key) ||
                                (playgroundStage && playgroundBuilt && key == FacilityKeys::Playground01);
        record.Level = firstLevel ? 0 : kTopFacilityLevel;
    }
}

void StageJump::FinishWorkers() {
    for (const auto& set : WorkerManager::Instance().workerSets) {
        if (set) {
            set->CheatWorkerSetting();
        }
    }
}

void StageJump::EndTutorial() {
    ProductionManager::Instance().TutorialSkipBtn();
    // Set after the skip call, so the count that gets saved is this one whatever that call leaves
    // in it.
    DataManager::tutorialData.TutorialCount = kFinishedTutorial;
    DataManager::SaveTutorial();
}

}  // namespace TALMERIX::Cheats
