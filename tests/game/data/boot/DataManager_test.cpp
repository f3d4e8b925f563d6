#include "game/data/boot/DataManager.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/loading/SceneChanger.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/tables/ParsingManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/TableText.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::DB::DataManager;

// Every key the boot writes a file for.
std::vector<std::string> BootKeys() {
    std::vector<std::string> keys = {"User", "Tutorial"};
    for (int s = 0; s < kStageCount; ++s) {
        keys.push_back(platform::Enum<Enums::Stage>::Name(static_cast<Enums::Stage>(s)));
    }
    return keys;
}

class DataManagerTest : public testing_support::SaveTest {
protected:
    void TearDown() override {
        GameInfo::Clear();
        SaveTest::TearDown();
    }

    // Starts the game's data in a fresh process; 0 when the hub was built and marked the data ready.
    static int StartInChild() {
        return RunInChild([] {
            DataManager& first = DataManager::Instance();
            return &first == &DataManager::Instance() && SceneChanger::isDataReady ? 0 : 1;
        });
    }

    // The raw bytes of every boot file.
    static std::map<std::string, std::string> BootFiles() {
        std::map<std::string, std::string> files;
        for (const std::string& key : BootKeys()) {
            files[key] = RawSave(key).value_or("");
        }
        return files;
    }

    static nlohmann::json Saved(const std::string& key) {
        return nlohmann::json::parse(SavedJson(key).value_or("null"));
    }
};

TEST_F(DataManagerTest, FirstStartWritesTableDefaultsAndSecondStartReadsThemBackUnchanged) {
    ASSERT_EQ(StartInChild(), 0);
    const std::map<std::string, std::string> first = BootFiles();
    for (const auto& [key, bytes] : first) {
        EXPECT_FALSE(bytes.empty()) << key;
    }

    ASSERT_TRUE(ParsingManager::ParsingSet());
    const auto& stage1 = GameInfo::StageSettingInfo.at(Enums::Stage::Stage1);
    const nlohmann::json user = Saved("User");
    EXPECT_FLOAT_EQ(user["stageMoneys"][0].get<float>(),
                    static_cast<float>(stage1.LevelInfo.at(1).RewardMoney));
    EXPECT_EQ(user["MaxStarPoint"], stage1.LevelInfo.at(1).MaxStarPoint);
    EXPECT_EQ(user["userHasSkinList"].size(), GameInfo::skinPackageDatas.size());
    ASSERT_EQ(user["stageStarData"].size(), static_cast<std::size_t>(kStageCount));
    for (const auto& [stage, star] : user["stageStarData"].items()) {
        EXPECT_EQ(star["StarLevel"], 1) << stage;
    }
    for (int s = 0; s < kStageCount; ++s) {
        const auto stage = static_cast<Enums::Stage>(s);
        const std::string name = platform::Enum<Enums::Stage>::Name(stage);
        const nlohmann::json record = Saved(name);
        const auto& setting = GameInfo::StageSettingInfo.at(stage);
        EXPECT_EQ(record["buildingDatas"].size(), setting.FacilityInfo.size()) << name;
        EXPECT_EQ(record["workerdatas"].size(), setting.WorkerInfo.size()) << name;
    }

    ASSERT_EQ(StartInChild(), 0);
    EXPECT_EQ(BootFiles(), first);
}

TEST_F(DataManagerTest, RepairsAPlayerFileAndKeepsWhatItHeld) {
    PlantJson("User", R"({"stageMoneys":[55.0],"currentSkinNum":0,"userHasSkinList":[)"
                      R"({"keyCode":"1","isLocked":false,"currentVideoCount":0}],)"
                      R"("progressStage":1,"SelectedStage":2,"StarLevel":1,)"
                      R"("stageStarData":{"Stage1":{"LevelMax":false,"StarLevel":4,"StarPoint":9}}})");
    PlantJson("Stage2", R"({"workerdatas":{"Serve,Worker02":{},"Bogus":{}},"buildingDatas":{}})");
    ASSERT_EQ(StartInChild(), 0);

    ASSERT_TRUE(ParsingManager::ParsingSet());
    const nlohmann::json user = Saved("User");
    EXPECT_FLOAT_EQ(user["stageMoneys"][0].get<float>(), 55.0f);
    EXPECT_EQ(user["progressStage"], 2);
    EXPECT_EQ(user["userHasSkinList"].size(), GameInfo::skinPackageDatas.size());
    EXPECT_EQ(user["userHasSkinList"][0]["isLocked"], false);
    EXPECT_EQ(user["userHasSkinList"][1]["isLocked"], true);
    EXPECT_EQ(user["UpgradeLevelInfo"].size(), 4u);
    EXPECT_EQ(user["stageStarData"]["Stage1"]["StarLevel"], 4);
    EXPECT_EQ(user["stageStarData"].size(), static_cast<std::size_t>(kStageCount));
    const nlohmann::json stage2 = Saved("Stage2");
    EXPECT_TRUE(stage2["workerdatas"].contains("Serve,Worker02"));
    EXPECT_FALSE(stage2["workerdatas"].contains("Bogus"));
    EXPECT_EQ(stage2["buildingDatas"].size(),
              GameInfo::StageSettingInfo.at(Enums::Stage::Stage2).FacilityInfo.size());
}

// A new stage file lists its facilities in the order of the stage's facility table, read here from the
// shipped file itself.
TEST_F(DataManagerTest, ANewStageFileListsFacilitiesInTheTableRowOrder) {
    ASSERT_EQ(StartInChild(), 0);
    const std::optional<std::string> table = platform::Files::ReadAllText(
        platform::Paths::streamingAssetsPath() / KeyStore::STAGE_DATA_FOLDER / "Stage1_FacilityInfo.csv");
    ASSERT_TRUE(table.has_value());
    const CSVParse::DataBase rows = CSVParse::testing::ParseTable(*table, "Stage1_FacilityInfo");
    std::vector<std::string> tableOrder;
    for (int id = 0; id < rows.Count(); ++id) {
        tableOrder.emplace_back(*rows.Get(id, "FacilityKey"));
    }
    std::vector<std::string> fileOrder;
    const auto record = nlohmann::ordered_json::parse(SavedJson("Stage1").value_or("null"));
    for (const auto& [facility, building] : record["buildingDatas"].items()) {
        fileOrder.push_back(facility);
    }
    ASSERT_GT(tableOrder.size(), 2u);
    EXPECT_EQ(fileOrder, tableOrder);
}

// A start over a good save set that an older build laid out otherwise (so that the start writes every
// record back), killed at each flush and rename in turn: the next start finds every record as it was
// before the killed one, and no temporary file is left behind.
TEST_F(DataManagerTest, AKillAtEveryFlushAndRenameOfAStartLosesNothing) {
    namespace fs = std::filesystem;
    ASSERT_EQ(StartInChild(), 0);
    ASSERT_EQ(StartInChild(), 0);
    for (const std::string& key : BootKeys()) {
        PlantJson(key, Saved(key).dump(1));
    }
    const fs::path folder = LocalDatabase::SaveFolder();
    const fs::path pristine = folder.parent_path() / "pristine";
    fs::copy(folder, pristine, fs::copy_options::recursive);
    ASSERT_EQ(StartInChild(), 0);
    const std::map<std::string, std::string> good = BootFiles();
    fs::remove_all(folder);
    fs::copy(pristine, folder, fs::copy_options::recursive);

    constexpr int kKilled = 77;
    const int steps = RunInChild([] {
        int count = 0;
        platform::Files::SetDurableStepHook([&count](std::string_view) { ++count; });
        DataManager::Instance();
        return std::min(count, 250);
    });
    ASSERT_GT(steps, 0);
    ASSERT_LT(steps, 250);
    for (int kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE("killed at step " + std::to_string(kill) + " of " + std::to_string(steps));
        fs::remove_all(folder);
        fs::copy(pristine, folder, fs::copy_options::recursive);
        ASSERT_EQ(RunInChild([kill] {
                      int count = 0;
                      platform::Files::SetDurableStepHook([&count, kill](std::string_view) {
                          if (++count == kill) {
                              ::_exit(kKilled);
                          }
                      });
                      DataManager::Instance();
                      return 0;
                  }),
                  kKilled);
        ASSERT_EQ(StartInChild(), 0);
        EXPECT_EQ(BootFiles(), good);
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
        }
    }
}

// Nothing changed since the last start, so a start writes no save file at all: no flush, no rename, and
// every file keeps its bytes and its time.
TEST_F(DataManagerTest, ASecondStartOverUnchangedSavesWritesNoFile) {
    namespace fs = std::filesystem;
    ASSERT_EQ(StartInChild(), 0);
    const std::map<std::string, std::string> first = BootFiles();
    std::map<fs::path, fs::file_time_type> times;
    for (const fs::path& file : platform::Files::ListFiles(LocalDatabase::SaveFolder())) {
        times[file] = fs::last_write_time(file);
    }
    const int steps = RunInChild([] {
        int count = 0;
        platform::Files::SetDurableStepHook([&count](std::string_view) { ++count; });
        DataManager::Instance();
        return SceneChanger::isDataReady ? std::min(count, 200) : 250;
    });
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(BootFiles(), first);
    std::map<fs::path, fs::file_time_type> after;
    for (const fs::path& file : platform::Files::ListFiles(LocalDatabase::SaveFolder())) {
        after[file] = fs::last_write_time(file);
    }
    EXPECT_EQ(after, times);
}

namespace fs = std::filesystem;

// An assets folder like the shipped one, without the scenes of Stage6 and Stage7: every entry is a link to
// the shipped one, the scenes one by one.
fs::path AssetsWithoutTheLastTwoScenes(const fs::path& where) {
    const fs::path shipped = platform::Paths::assetsPath();
    fs::create_directories(where / "Scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "Scenes") {
            fs::create_symlink(entry.path(), where / entry.path().filename());
        }
    }
    for (const fs::directory_entry& scene : fs::directory_iterator(shipped / "Scenes")) {
        const std::string name = scene.path().stem().string();
        if (name != "Stage6" && name != "Stage7") {
            fs::create_symlink(scene.path(), where / "Scenes" / scene.path().filename());
        }
    }
    return where;
}

// A save that selects a stage whose scene is not shipped would leave the start in the loading scene; the
// furthest stage before it with a scene is played instead, with an error, and the furthest stage reached
// stays as saved.
TEST_F(DataManagerTest, ASelectedStageWithoutASceneFallsBackToTheFurthestStageWithOne) {
    PlantJson("User", R"({"progressStage":6,"SelectedStage":6,"StarLevel":1})");
    const fs::path assets = AssetsWithoutTheLastTwoScenes(platform::Paths::persistentDataPath() / "assets");
    EXPECT_EQ(RunInChild([&assets] {
                  platform::Paths::SetAssetsPath(assets);
                  platform::testing::LogRecorder log;
                  DataManager::Instance();
                  const bool logged = std::any_of(
                      log.messages().begin(), log.messages().end(),
                      [](const auto& m) { return m.text.find("Stage7 has no scene") != std::string::npos; });
                  return DataManager::user.SelectedStage == Enums::Stage::Stage5 &&
                                 DataManager::user.progressStage == Enums::Stage::Stage7 && logged
                             ? 0
                             : 1;
              }),
              0);
}

}  // namespace
