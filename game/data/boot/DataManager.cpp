/*
 * Loads the game tables and the save records once, repairs them and keeps them for the rest of the
 * game. The constructor does all of it in order: tables, save folder, player, tutorial, stages,
 * then the checks on progress and on the selected stage. The tables come first because new and
 * incomplete records are filled from them. Afterwards other code works on the records in memory
 * and calls the Save methods to write them.
 */
#include "game/data/boot/DataManager.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/boot/DataInitializer.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/tables/ParsingManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/records/JsonRecord.h"

namespace TALMERIX::DB {

namespace {

std::string StageName(Enums::Stage stage) {
    return platform::Enum<Enums::Stage>::Name(stage);
}

// The skin numbers of the skin table, in number order.
std::vector<std::string> SkinNums() {
    std::vector<std::string> nums;
    for (const auto& [num, skin] : GameInfo::skinPackageDatas) {
        nums.push_back(skin.num);
    }
    return nums;
}

// Each played stage's number of star levels; nullopt for a stage without a setting.
std::vector<std::optional<int>> StageMaxLevels() {
    std::vector<std::optional<int>> levels;
    for (int s = 0; s < kStageCount; ++s) {
        const auto found = GameInfo::StageSettingInfo.find(static_cast<Enums::Stage>(s));
        levels.push_back(found == GameInfo::StageSettingInfo.end()
                             ? std::nullopt
                             : std::optional<int>(found->second.MaxLevel));
    }
    return levels;
}

// Any source but New means a record was read, so its contents are kept and repaired instead of
// being replaced.
bool Loaded(LocalDatabase::Source source) {
    return source != LocalDatabase::Source::New;
}

}  // namespace

// The first call runs the whole load. If the constructor throws, the instance does not count as
// made and the next call tries again.
DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

DataManager::DataManager() {
    for (int s = 0; s < kStageCount; ++s) {
        GameInfo::StageSettingInfo[static_cast<Enums::Stage>(s)] = StageSettingData{};
    }
    if (!ParsingManager::ParsingSet()) {
        // Thrown before any save file is touched, so a broken table cannot cause records to be
        // rewritten from empty settings.
        throw std::runtime_error("The game tables could not be read; the save data stays unloaded.");
    }
    // The folder has to exist before the loads below, since each of them can write a record back.
    SaveFolderCheck();
    LoadUserData();
    LoadTutorialData();
    for (int s = 0; s < kStageCount; ++s) {
        LoadStageData(static_cast<Enums::Stage>(s));
    }
    // Progress is checked against the saved selection before that selection may be moved back, so
    // a stage without a scene does not lower the player's progress.
    ValidateProgressData();
    SelectPlayableStage();
    // Set last, so the flag is raised only when every record is in place.
    SceneChanger::isDataReady = true;
}

StageData& DataManager::stageData() {
    return stageDataDic[user.SelectedStage];
}

void DataManager::SaveUser_Data(bool staranimstart) {
    LocalDatabase::SetData(DataCollection::User, user, staranimstart);
}

void DataManager::SaveStage_Data() {
    SaveStage_Data(user.SelectedStage);
}

void DataManager::SaveStage_Data(Enums::Stage stage) {
    StageData& data = stageDataDic[stage];
    // The worker keys have to be brought up to date before the record is written; LoadStageData
    // calls the counterpart after reading.
    data.SaveWorkerKeys();
    LocalDatabase::SetRecord(StageName(stage), data);
}

void DataManager::SaveTutorial() {
    LocalDatabase::SetRecord(platform::Enum<DataCollection>::Name(DataCollection::Tutorial), tutorialData);
}

// Starts from an empty record, so all of the stage's progress is lost. The stored record is
// replaced as a whole: pointers or references to its old worker and building entries must not be
// used afterwards.
void DataManager::ResetData(Enums::Stage stage) {
    StageData data;
    InitWorkerData(data, stage);
    InitBuildingData(data, stage);
    LocalDatabase::SetRecord(StageName(stage), data);
    stageDataDic[stage] = std::move(data);
}

void DataManager::InitBuildingData(StageData& data, Enums::Stage stage) {
    for (const auto& [key, info] : GameInfo::StageSettingInfo[stage].FacilityInfo) {
        // Only missing facilities get a new record. Saved levels stay, and a facility added to the
        // table later appears in old saves with its starting level.
        if (data.buildingDatas.count(key) == 0) {
            data.buildingDatas[key] = DataInitializer::InitBuildingData(key);
        }
    }
}

void DataManager::InitWorkerData(StageData& data, Enums::Stage stage) {
    for (const auto& [slot, info] : GameInfo::StageSettingInfo[stage].WorkerInfo) {
        // Same rule as for facilities: a slot that has a record keeps its levels and hired state.
        if (data.workerDatas.count(slot) == 0) {
            data.workerDatas[slot] = DataInitializer::InitWorkerData();
        }
    }
}

void DataManager::SaveFolderCheck() {
    platform::Files::CreateDirectories(LocalDatabase::SaveFolder());
    // Writes killed before their rename leave temporaries that nothing else would ever remove.
    platform::Files::ClearStaleTemporaries(LocalDatabase::SaveFolder());
}

void DataManager::LoadUserData() {
    const std::string key = platform::Enum<DataCollection>::Name(DataCollection::User);
    platform::Log::Info("user File path: " +
                        LocalDatabase::PathReturn(LocalDatabase::FileName(key)).string());
    User loaded;
    if (Loaded(LocalDatabase::GetData(key, loaded))) {
        user = std::move(loaded);
        platform::Log::Info("<color=#ff8855>Load User Data </color>: " + platform::JsonRecord::Write(user));
        RepairUser();
    } else {
        // A new player starts at star level 1, so the first reward and star maximum come from that
        // level's row.
        const LevelSetting& first = GameInfo::StageSettingInfo[Enums::Stage::Stage1].LevelInfo[1];
        user = DataInitializer::InitUserData(static_cast<float>(first.RewardMoney), first.MaxStarPoint,
                                             SkinNums());
        platform::Log::Info("<color=#ff8855>No User Data </color>");
    }
    // Needed on both paths: a new player has no star entries yet, and an older save may lack those
    // of later stages. The save below then stores the result.
    AddMissingStars();
    SaveUser_Data(false);
}

void DataManager::RepairUser() {
    // Stage1 is also the starting value, so a record holding it may simply have no stored
    // progress; it is worked out again from the star level.
    if (user.progressStage == Enums::Stage::Stage1) {
        DataInitializer::ProgressInit(user, StageMaxLevels());
    }
    if (user.UpgradeLevelInfo.empty()) {
        DataInitializer::InitUpgradeData(user);
    }
    const std::vector<std::string> nums = SkinNums();
    if (user.userHasSkinList.empty()) {
        DataInitializer::SkinListInit(user, nums);
    }
    // With three saved skins and five in the table, positions 3 and 4 are added, both locked.
    // Matching is by position, so a new skin number has to sort after the existing ones. A list
    // just filled above is already complete and adds nothing.
    for (std::size_t i = user.userHasSkinList.size(); i < nums.size(); ++i) {
        user.userHasSkinList.push_back(DataInitializer::SkinDataInit(static_cast<int>(i), nums[i]));
    }
    SaveUser_Data(false);
}

void DataManager::AddMissingStars() {
    for (int s = 0; s < kStageCount; ++s) {
        const auto stage = static_cast<Enums::Stage>(s);
        // Existing star entries are left alone.
        if (user.stageStarData.count(stage) == 0) {
            user.stageStarData[stage] = User::StageStarData{};
        }
    }
}

void DataManager::LoadTutorialData() {
    TutorialData loaded;
    if (Loaded(
            LocalDatabase::GetData(platform::Enum<DataCollection>::Name(DataCollection::Tutorial), loaded))) {
        tutorialData = loaded;
        platform::Log::Info("<color=#ff8855>Load Tutorial Data </color>: " +
                            platform::JsonRecord::Write(loaded));
    } else {
        tutorialData = DataInitializer::InitTutorialData();
        platform::Log::Info("<color=#ff8855>No Tutorial Data </color>");
    }
}

void DataManager::LoadStageData(Enums::Stage stage) {
    const std::string name = StageName(stage);
    StageData data;
    if (Loaded(LocalDatabase::GetData(name, data))) {
        platform::Log::Info("<color=#ff8855>Load Stage Data, " + name +
                            " </color> : " + platform::JsonRecord::Write(data));
        // Runs before InitWorkerData, which looks for slots without a record and would otherwise
        // judge the record before its keys are restored.
        data.LoadWorkerKeys();
    } else {
        platform::Log::Info("<color=#ff8855>No " + name + " Data </color>");
    }
    InitBuildingData(data, stage);
    InitWorkerData(data, stage);
    stageDataDic[stage] = std::move(data);
    // Written back even after a successful load, so that entries just added are on disk as well.
    SaveStage_Data(stage);
}

void DataManager::ValidateProgressData() {
    // The selected stage counts as reached: with progress at value 1 and selection at 2, progress
    // becomes 2 and the stage is marked as entered for the first time.
    if (user.progressStage < user.SelectedStage) {
        user.progressStage = user.SelectedStage;
        stageFirstTime = true;
        SaveUser_Data(false);
    }
}

void DataManager::SelectPlayableStage() {
    auto stage = user.SelectedStage;
    // Walks back one stage at a time. If stages 3 and 2 by value have no scene but 1 has, 1 is
    // chosen. Stage1 ends the walk without being tested, so the value never drops below the enum.
    while (stage > Enums::Stage::Stage1 && !platform::SceneManager::CanLoadScene(StageName(stage))) {
        stage = static_cast<Enums::Stage>(static_cast<int>(stage) - 1);
    }
    if (stage != user.SelectedStage) {
        platform::Log::Error("[DataManager] The selected stage " + StageName(user.SelectedStage) +
                             " has no scene; " + StageName(stage) +
                             ", the furthest stage before it with one, is played.");
        // Changed in memory only; the next save of the player record stores it.
        user.SelectedStage = stage;
    }
}

}  // namespace TALMERIX::DB
