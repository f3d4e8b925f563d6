#include "game/data/correction/DataCorrectionManager.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/boot/DataManager.h"
#include "game/data/boot/DataTypes.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::DataCorrectionManager;
using TALMERIX::DB::DataManager;

// Expected numbers come from the shipped Stage1 table: six levels completing at 10, 23, 36, 50, 65 and
// 80 star points; the chain TicketOffice_Unlock (3 points) - KidsRide01_Unlock (3) - KidsDropTower01_Unlock
// (3) - TicketOffice_Staff (2) - SnackShop_Unlock (3) - Office_Unlock (3, level 6, cost 90); candy
// rewards 13, 16, 19, 22, 25 for levels 2 to 6. Stage2 has seven levels, its seventh on Area01_Unlock
// (cost 1500), and candy 15, 18, 21, 24, 27, 30 for levels 2 to 7.
class DataCorrectionManagerTest : public testing_support::SaveTest {
protected:
    // Plants a fixture save of tests/fixtures/correction under `key`.
    static void PlantFixture(const std::string& key, const std::string& name) {
        const std::optional<std::string> text =
            platform::Files::ReadAllText(std::filesystem::path(JUBILORA_FIXTURES_DIR) / "correction" / name);
        ASSERT_TRUE(text.has_value()) << name;
        PlantJson(key, *text);
    }

    // One start of the game in a fresh process: the hub is built, the correction runs, and then `after`
    // (which answers the child's exit code) sees the records in memory.
    static int StartInChild(bool dataCorrection = false, const std::function<int()>& after = {}) {
        return RunInChild([&] {
            platform::Engine engine;
            DataManager::Instance();
            DataCorrectionManager& manager = DataCorrectionManager::Instance();
            manager.dataCorrection = dataCorrection;
            manager.Init();
            return after ? after() : 0;
        });
    }

    // A start after which the player record is saved once more, as the game's next save would.
    static int StartAndSaveUser() {
        return StartInChild(false, [] {
            DataManager::SaveUser_Data(false);
            return 0;
        });
    }

    static nlohmann::json Saved(const std::string& key) {
        return nlohmann::json::parse(SavedJson(key).value_or("null"));
    }
    static nlohmann::json Building(const std::string& stage, const std::string& facility) {
        return Saved(stage)["buildingDatas"][facility];
    }
};

TEST_F(DataCorrectionManagerTest, ANewPlayerKeepsTheTriggerFilesUntouched) {
    ASSERT_EQ(StartInChild(), 0);
    EXPECT_EQ(Saved("User")["Version"], "1.2.0");
    for (const std::string stage : {"Stage1", "Stage2"}) {
        EXPECT_FALSE(RawSave(stage + "_Trigger").has_value()) << stage;
    }
}

// An older version's save is updated for every stage up to the furthest one and the version is written;
// a second start, and a second Init in the same process, leave the result alone.
TEST_F(DataCorrectionManagerTest, AnOlderVersionIsUpdatedOnceForEveryReachedStage) {
    PlantFixture("User", "User_1.1.0.json");
    ASSERT_EQ(StartInChild(), 0);
    const nlohmann::json user = Saved("User");
    EXPECT_EQ(user["Version"], "1.2.0");
    EXPECT_EQ(Saved("Stage1_Trigger")["_savetriggerdata"],
              nlohmann::json::parse(R"({"TicketOffice_Unlock":20})"));
    EXPECT_EQ(Saved("Stage2_Trigger")["_savetriggerdata"],
              nlohmann::json::parse(R"({"TicketOffice_Unlock":80})"));
    EXPECT_FALSE(RawSave("Stage3_Trigger").has_value());
    EXPECT_EQ(user["stageStarData"]["Stage1"]["StarLevel"], 1);
    EXPECT_EQ(user["stageStarData"]["Stage2"]["StarLevel"], 1);

    PlantJson("Stage1_Trigger", R"({"_savetriggerdata":{"KidsRide01_Unlock":7},)"
                                R"("_remainingtriggerkeydata":{},"_areatriggerdata":{}})");
    ASSERT_EQ(StartInChild(), 0);
    EXPECT_EQ(Saved("Stage1_Trigger")["_savetriggerdata"],
              nlohmann::json::parse(R"({"KidsRide01_Unlock":7})"));

    PlantFixture("User", "User_1.1.0.json");
    const int secondInit = StartInChild(false, [] {
        DataManager::user.Version = "1.1.0";
        DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel = 42;
        DataCorrectionManager::Instance().Init();
        return DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel == 42 ? 0 : 1;
    });
    EXPECT_EQ(secondInit, 0);
}

TEST_F(DataCorrectionManagerTest, AShortMoneyListIsPaddedToSevenStagesKeepingItsAmounts) {
    PlantFixture("User", "User_1.1.0.json");
    const int padded = RunInChild([] {
        platform::Engine engine;
        DataManager::Instance();
        const bool shortBefore = DataManager::user.stageMoneys.size() == 4;
        DataCorrectionManager::Instance().Init();
        return shortBefore && DataManager::user.stageMoneys.size() == 7 ? 0 : 1;
    });
    ASSERT_EQ(padded, 0);
    EXPECT_EQ(Saved("User")["stageMoneys"], nlohmann::json::parse("[10.0,20.0,30.0,40.0,0.0,0.0,0.0]"));
}

// Stage1 was played past its first level; the trigger file and the records say which pads were paid.
// The update recounts the stage's points and level, restores staff and workers, and arms each pad whose
// needed keys are all paid at its full price.
TEST_F(DataCorrectionManagerTest, AnUpdateRecomputesAStageFromItsTriggerFileAndRecords) {
    PlantFixture("User", "User_1.1.0.json");
    PlantFixture("Stage1", "Stage1_InProgress.json");
    PlantFixture("Stage1_Trigger", "Stage1_Trigger_InProgress.json");
    ASSERT_EQ(StartInChild(), 0);

    EXPECT_EQ(Saved("User")["stageStarData"]["Stage1"],
              nlohmann::json::parse(R"({"LevelMax":false,"StarLevel":2,"StarPoint":17})"));
    EXPECT_EQ(Saved("Stage1_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{
        "KidsRide02_Unlock":130,"TicketOffice_Lv1":30,"KidsRide01_Lv1":50,"KidsDropTower01_Lv1":65,
        "SnackShop_Lv1":95,"SnackShop_Staff":50,"Clean01Worker_Lv2":250,"Repair01Worker_Unlock":110,
        "Serve01Worker_Unlock":110},
        "_remainingtriggerkeydata":{"Delivery01Worker_Unlock":["Office_Unlock"]},"_areatriggerdata":{}})"));

    EXPECT_EQ(Building("Stage1", "TicketOffice")["HireStaff"], true);
    EXPECT_EQ(Building("Stage1", "KidsRide01")["HireStaff"], true);
    EXPECT_EQ(Building("Stage1", "Office")["HireStaff"], true);
    EXPECT_EQ(Building("Stage1", "SnackShop")["HireStaff"], false);
    EXPECT_EQ(Building("Stage1", "KidsRide02")["HireStaff"], false);
    EXPECT_EQ(Building("Stage1", "KidsRide02")["Level"], -1);
    const nlohmann::json workers = Saved("Stage1")["workerdatas"];
    EXPECT_EQ(workers["Clean,Worker01"]["HireWorker"], true);
    EXPECT_EQ(workers["Clean,Worker01"]["SpeedLevel"], 1);
    EXPECT_EQ(workers["Clean,Worker01"]["PowerLevel"], 1);
    EXPECT_EQ(workers["Repair,Worker01"]["HireWorker"], false);
    EXPECT_EQ(workers["Repair,Worker01"]["SpeedLevel"], 0);
    EXPECT_EQ(workers.size(), 2u);
}

// Every key the end pad needs was received, so the end pad is next: the stage is finished.
TEST_F(DataCorrectionManagerTest, AStageWhoseEndPadIsNextIsPlacedAtItsLastLevel) {
    PlantFixture("User", "User_1.1.0.json");
    PlantJson("Stage1", R"({"workerdatas":{},"buildingDatas":{"PhotoZone":{"Level":2,"HireStaff":true}}})");
    PlantFixture("Stage1_Trigger", "Stage1_Trigger_EndReady.json");
    ASSERT_EQ(StartInChild(), 0);

    EXPECT_EQ(Saved("User")["stageStarData"]["Stage1"],
              nlohmann::json::parse(R"({"LevelMax":true,"StarLevel":6,"StarPoint":65})"));
    EXPECT_EQ(Saved("Stage1_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{"End":0},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock"}})"));
    EXPECT_EQ(Building("Stage1", "PhotoZone")["HireStaff"], false);
    EXPECT_EQ(Building("Stage1", "GoodsShop_01")["HireStaff"], true);
    EXPECT_EQ(Building("Stage1", "GoodsShop_01")["Level"], -1);
}

// The stage's progress is read from its facilities alone, and the warning names the stage whose file it
// could not read.
TEST_F(DataCorrectionManagerTest, AnUnreadableTriggerFileCountsAsEmptyAndIsLogged) {
    PlantFixture("User", "User_1.1.0.json");
    PlantFixture("Stage1", "Stage1_InProgress.json");
    PlantRaw("Stage1_Trigger", "this is not a save");
    // Made before the start, the recorder has its own copy in the start's process, which hears the warning.
    const platform::testing::LogRecorder log;
    const int warned = StartInChild(false, [&log] {
        for (const auto& message : log.messages()) {
            if (message.type == platform::LogType::Warning &&
                message.text.find("Stage1 has no readable trigger file") != std::string::npos) {
                return 0;
            }
        }
        return 1;
    });
    ASSERT_EQ(warned, 0) << "no warning named Stage1's unreadable trigger file";
    EXPECT_EQ(Saved("Stage1_Trigger"),
              nlohmann::json::parse(R"({"_savetriggerdata":{"TicketOffice_Unlock":20},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{}})"));
    EXPECT_EQ(Saved("User")["stageStarData"]["Stage1"]["StarLevel"], 1);
    EXPECT_EQ(Building("Stage1", "TicketOffice")["HireStaff"], false);
    EXPECT_EQ(Building("Stage1", "TicketOffice")["Level"], 0);
}

// A save from before per-stage levels at global level 15: Stage1 and Stage2 were finished, Stage3 was
// being played. The tutorial is over and the global level is retired, so the conversion never repeats.
TEST_F(DataCorrectionManagerTest, AnOldGlobalLevelIsConvertedIntoFinishedStagesAndAFreshOne) {
    PlantFixture("User", "User_GlobalLevel15.json");
    PlantFixture("Tutorial", "Tutorial_Midway.json");
    PlantFixture("Stage1", "Stage1_Unhired.json");
    PlantFixture("Stage3", "Stage3_Built.json");
    PlantFixture("Stage3_Trigger", "Stage3_Trigger_Built.json");
    ASSERT_EQ(StartAndSaveUser(), 0);

    const nlohmann::json user = Saved("User");
    EXPECT_EQ(user["StarLevel"], -1);
    EXPECT_EQ(user["progressStage"], 2);
    EXPECT_EQ(user["stageStarData"]["Stage1"],
              nlohmann::json::parse(R"({"LevelMax":true,"StarLevel":6,"StarPoint":14})"));
    EXPECT_EQ(user["stageStarData"]["Stage2"],
              nlohmann::json::parse(R"({"LevelMax":true,"StarLevel":7,"StarPoint":18})"));
    EXPECT_EQ(user["stageStarData"]["Stage3"],
              nlohmann::json::parse(R"({"LevelMax":false,"StarLevel":1,"StarPoint":0})"));
    EXPECT_EQ(
        Saved("Tutorial"),
        nlohmann::json::parse(R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})"));

    EXPECT_EQ(Saved("Stage1_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{"Office_Unlock":90},
        "_remainingtriggerkeydata":{},
        "_areatriggerdata":{"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock","Area03_Unlock":"Unlock"}})"));
    EXPECT_EQ(Saved("Stage2_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{"Area01_Unlock":1500},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock"}})"));
    for (const std::string facility : {"TicketOffice", "KidsRide01", "KidsDropTower01", "SnackShop"}) {
        EXPECT_EQ(Building("Stage1", facility)["Level"], 0) << facility;
    }
    EXPECT_EQ(Building("Stage1", "TicketOffice")["HireStaff"], true);
    EXPECT_EQ(Building("Stage1", "Office")["Level"], -1);
    EXPECT_EQ(Saved("Stage1")["workerdatas"]["Clean,Worker01"]["HireWorker"], true);
    EXPECT_EQ(Building("Stage2", "KidsRide02")["Level"], 0);

    EXPECT_EQ(Building("Stage3", "TicketOffice")["Level"], -1);
    EXPECT_EQ(Saved("Stage3")["workerdatas"], nlohmann::json::object());
    EXPECT_EQ(Saved("Stage3_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{}})"));
    EXPECT_FALSE(RawSave("Stage4_Trigger").has_value());

    // The candy is set to 0 and then earned again: levels 2-6 of Stage1 and 2-7 of Stage2.
    EXPECT_FLOAT_EQ(user["candy"].get<float>(), 95.0f + 135.0f);
}

struct CandyCase {
    std::string name;
    int moveSpeedLevel;
    float candy;
    float expected;
};

void PrintTo(const CandyCase& c, std::ostream* out) {
    *out << c.name;
}

class CorrectCandyTest : public DataCorrectionManagerTest, public ::testing::WithParamInterface<CandyCase> {};

TEST_P(CorrectCandyTest, OnlyAPlayerWithoutUpgradesOrCandyGetsTheLevelRewards) {
    const CandyCase& c = GetParam();
    nlohmann::json user = nlohmann::json::parse(R"({"StarLevel":1,"Version":"1.2.0",
        "UpgradeLevelInfo":{"MoveSpeed":0,"Income":0,"MaintenanceSpeed":0,"Lucky":0},
        "stageStarData":{"Stage1":{"LevelMax":false,"StarLevel":3,"StarPoint":30}}})");
    user["UpgradeLevelInfo"]["MoveSpeed"] = c.moveSpeedLevel;
    user["candy"] = c.candy;
    PlantJson("User", user.dump());
    ASSERT_EQ(StartAndSaveUser(), 0);
    EXPECT_FLOAT_EQ(Saved("User")["candy"].get<float>(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Players, CorrectCandyTest,
                         ::testing::Values(CandyCase{"NoUpgradeNoCandy", 0, 0.0f, 13.0f + 16.0f},
                                           CandyCase{"OneUpgradeBought", 1, 0.0f, 0.0f},
                                           CandyCase{"CandyInHand", 0, 4.0f, 4.0f}),
                         [](const ::testing::TestParamInfo<CandyCase>& info) { return info.param.name; });

struct RefinishCase {
    std::string name;
    bool dataCorrection;
};

void PrintTo(const RefinishCase& c, std::ostream* out) {
    *out << c.name;
}

class RefinishTest : public DataCorrectionManagerTest, public ::testing::WithParamInterface<RefinishCase> {};

// Stage1 is marked finished below its last level while Stage2 is being played. With the switch on, Stage1
// is rebuilt as finished, in its own records; Stage2's records are not touched.
TEST_P(RefinishTest, AFinishedStageBelowItsLastLevelIsRebuiltOnlyWithTheSwitch) {
    PlantFixture("User", "User_FinishedBelowMax.json");
    PlantFixture("Stage1", "Stage1_Unhired.json");
    PlantFixture("Stage2", "Stage1_Unhired.json");
    ASSERT_EQ(StartInChild(GetParam().dataCorrection), 0);

    const nlohmann::json star = Saved("User")["stageStarData"]["Stage1"];
    const nlohmann::json stage1Clean = Saved("Stage1")["workerdatas"]["Clean,Worker01"];
    if (GetParam().dataCorrection) {
        EXPECT_EQ(star, nlohmann::json::parse(R"({"LevelMax":true,"StarLevel":6,"StarPoint":14})"));
        EXPECT_EQ(Saved("Stage1_Trigger")["_savetriggerdata"],
                  nlohmann::json::parse(R"({"Office_Unlock":90})"));
        EXPECT_EQ(Building("Stage1", "TicketOffice")["Level"], 0);
        EXPECT_EQ(Building("Stage1", "TicketOffice")["HireStaff"], true);
        EXPECT_EQ(stage1Clean["HireWorker"], true);
    } else {
        EXPECT_EQ(star, nlohmann::json::parse(R"({"LevelMax":true,"StarLevel":3,"StarPoint":30})"));
        EXPECT_FALSE(RawSave("Stage1_Trigger").has_value());
        EXPECT_EQ(Building("Stage1", "TicketOffice")["Level"], -1);
        EXPECT_EQ(stage1Clean["HireWorker"], false);
    }
    EXPECT_EQ(Saved("Stage2")["workerdatas"]["Clean,Worker01"]["HireWorker"], false);
    EXPECT_EQ(Building("Stage2", "TicketOffice")["Level"], -1);
    EXPECT_EQ(Building("Stage2", "TicketOffice")["HireStaff"], false);
    EXPECT_FALSE(RawSave("Stage2_Trigger").has_value());
}

INSTANTIATE_TEST_SUITE_P(Switch, RefinishTest,
                         ::testing::Values(RefinishCase{"On", true}, RefinishCase{"Off", false}),
                         [](const ::testing::TestParamInfo<RefinishCase>& info) { return info.param.name; });

// The switch is set on the scene object that carries the manager.
class DataCorrectionSceneTest : public testing_support::EngineFixture {};

TEST_F(DataCorrectionSceneTest, TheSceneSetsTheSwitch) {
    DataTypes::Register();
    WriteAsset("Scenes/Boot.json", R"({"objects": [{"name": "Correction", "components": [
        {"type": "TALMERIX.DataCorrectionManager", "fields": {"dataCorrection": true}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Boot"));
    EXPECT_TRUE(DataCorrectionManager::Instance().dataCorrection);
    EXPECT_EQ(&DataCorrectionManager::Instance().gameObject(), platform::GameObject::Find("Correction"));
}

}  // namespace
