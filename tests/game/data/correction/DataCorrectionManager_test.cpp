#include "game/data/correction/DataCorrectionManager.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/boot/DataManager.h"
#include "game/data/boot/DataTypes.h"
#include "game/data/correction/TriggerKeyParser.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/tables/ParsingManager.h"
#include "game/data/vocabulary/Area.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::DataCorrectionManager;
using TALMERIX::GameInfo;
using TALMERIX::Azurel::TriggerType;
using TALMERIX::Data::Correction::TriggerKeyParser;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::StageSettingData;

// Expected numbers come from the shipped tables: Stage1's chain starts TicketOffice_Unlock (0 points) -
// KidsRide01_Unlock (3) - KidsDropTower01_Unlock (3) - TicketOffice_Staff (2) - SnackShop_Unlock (3), its
// first level is complete at 19 points, and its candy rewards are 13, 16, 19, 22, 25 for levels 2 to 6.
// Stage2 has six levels with candy 15, 18, 21, 24, 27 for levels 2 to 6.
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
    // `before` runs between the two, on the hub's records and tables.
    static int StartInChild(bool dataCorrection = false, const std::function<int()>& after = {},
                            const std::function<void()>& before = {}) {
        return RunInChild([&] {
            platform::Engine engine;
            DataManager::Instance();
            if (before) {
                before();
            }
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

    // The park of a finished stage as its chain builds it, read against the shipped tables: the stage at
    // its last level, every pad before "End" paid and only "End" armed, every area of the stage's table
    // open, every facility the chain builds at the level of its highest pad, staffed where it has pads
    // beyond its unlock (the photo zone has no staff), and every worker hired.
    static void ExpectFinished(Enums::Stage stage) {
        const std::string name = platform::Enum<Enums::Stage>::Name(stage);
        SCOPED_TRACE(name);
        const StageSettingData& setting = GameInfo::StageSettingInfo.at(stage);
        const nlohmann::json star = Saved("User")["stageStarData"][name];
        EXPECT_EQ(star["LevelMax"], true);
        EXPECT_EQ(star["StarLevel"], setting.MaxLevel);
        EXPECT_EQ(star["StarPoint"], setting.LevelInfo.at(setting.MaxLevel - 1).MaxStarPoint);

        nlohmann::json areas = nlohmann::json::object();
        std::map<std::string, int> levels;
        std::set<std::string> staffed;
        for (const auto& [key, info] : setting.TriggerInfo) {
            if (platform::Enum<TALMERIX::Area>::Parse(key)) {
                areas[key] = "Unlock";
            }
            if (const auto pad = TriggerKeyParser::Facility(key)) {
                const int level = pad->type == TriggerType::_Lv2 ? 2 : pad->type == TriggerType::_Lv1 ? 1 : 0;
                const std::string facility = platform::Enum<FacilityKeys>::Name(pad->facility);
                levels[facility] = std::max(levels[facility], level);
                if (pad->type != TriggerType::_Unlock && facility != "PhotoZone") {
                    staffed.insert(facility);
                }
            }
        }
        EXPECT_EQ(Saved(name + "_Trigger"),
                  (nlohmann::json{{"_savetriggerdata", {{"End", 0}}},
                                  {"_remainingtriggerkeydata", nlohmann::json::object()},
                                  {"_areatriggerdata", areas}}));
        ASSERT_GT(levels.size(), 4u);
        for (const auto& [facility, level] : levels) {
            EXPECT_EQ(Building(name, facility)["Level"], level) << facility;
            EXPECT_EQ(Building(name, facility)["HireStaff"], staffed.contains(facility)) << facility;
        }
        const nlohmann::json workers = Saved(name)["workerdatas"];
        for (const auto& [slot, worker] : workers.items()) {
            EXPECT_EQ(worker["HireWorker"], true) << slot;
        }
    }

    void TearDown() override {
        GameInfo::Clear();
        SaveTest::TearDown();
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
              nlohmann::json::parse(R"({"LevelMax":false,"StarLevel":1,"StarPoint":14})"));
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
              nlohmann::json::parse(R"({"LevelMax":true,"StarLevel":6,"StarPoint":69})"));
    EXPECT_EQ(Saved("Stage1_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{"End":0},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock",
        "Area03_Unlock":"Unlock"}})"));
    EXPECT_EQ(Building("Stage1", "PhotoZone")["HireStaff"], false);
    EXPECT_EQ(Building("Stage1", "GoodsShop_01")["HireStaff"], true);
    EXPECT_EQ(Building("Stage1", "GoodsShop_01")["Level"], -1);
}

TEST_F(DataCorrectionManagerTest, AnUnreadableTriggerFileCountsAsEmptyAndIsLogged) {
    PlantFixture("User", "User_1.1.0.json");
    PlantFixture("Stage1", "Stage1_InProgress.json");
    PlantRaw("Stage1_Trigger", "this is not a save");
    ASSERT_EQ(StartInChild(), 0);
    EXPECT_EQ(Saved("Stage1_Trigger"),
              nlohmann::json::parse(R"({"_savetriggerdata":{"TicketOffice_Unlock":20},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{}})"));
    EXPECT_EQ(Saved("User")["stageStarData"]["Stage1"]["StarLevel"], 1);
    EXPECT_EQ(Building("Stage1", "TicketOffice")["HireStaff"], false);
    EXPECT_EQ(Building("Stage1", "TicketOffice")["Level"], 0);
}

TEST_F(DataCorrectionManagerTest, TheWarningNamesTheStageWhoseTriggerFileWasUnreadable) {
    PlantFixture("User", "User_1.1.0.json");
    PlantRaw("Stage1_Trigger", "this is not a save");
    const int warned = RunInChild([] {
        platform::Engine engine;
        DataManager::Instance();
        platform::testing::LogRecorder log;
        DataCorrectionManager::Instance().Init();
        for (const auto& message : log.messages()) {
            if (message.type == platform::LogType::Warning &&
                message.text.find("Stage1 has no readable trigger file") != std::string::npos) {
                return 0;
            }
        }
        return 1;
    });
    EXPECT_EQ(warned, 0);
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
    EXPECT_EQ(user["stageStarData"]["Stage3"],
              nlohmann::json::parse(R"({"LevelMax":false,"StarLevel":1,"StarPoint":0})"));
    EXPECT_EQ(
        Saved("Tutorial"),
        nlohmann::json::parse(R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})"));

    ASSERT_TRUE(ParsingManager::ParsingSet());
    ExpectFinished(Enums::Stage::Stage1);
    ExpectFinished(Enums::Stage::Stage2);
    EXPECT_EQ(Building("Stage3", "TicketOffice")["Level"], -1);
    EXPECT_EQ(Saved("Stage3")["workerdatas"], nlohmann::json::object());
    EXPECT_EQ(Saved("Stage3_Trigger"), nlohmann::json::parse(R"({"_savetriggerdata":{},
        "_remainingtriggerkeydata":{},"_areatriggerdata":{}})"));
    EXPECT_FALSE(RawSave("Stage4_Trigger").has_value());

    // The candy is set to 0 and then earned again: levels 2-6 of Stage1 and of Stage2.
    EXPECT_FLOAT_EQ(user["candy"].get<float>(), 95.0f + 105.0f);
}

// A stage played up to a level, as a player pays it: each step pays the first armed pad in table order,
// where a pad is armed once every pad it needs is paid and an area's pad only once the level before the
// area's level is complete. The save is what the park writes at that point: armed pads at full price,
// received keys of half-ready pads, open areas, and the facility and worker records of the paid pads.
struct PlayedStage {
    nlohmann::json trigger;
    nlohmann::json record;
    std::set<std::string> armed;
    int points = 0;
};

bool AreaGateOpen(const StageSettingData& setting, const std::string& key, int points) {
    if (!platform::Enum<TALMERIX::Area>::Parse(key)) {
        return true;
    }
    for (const auto& [level, row] : setting.LevelInfo) {
        if (row.Triggerkey == key && level > 1) {
            return points >= setting.LevelInfo.at(level - 1).MaxStarPoint;
        }
    }
    return true;
}

std::set<std::string> ArmedPads(const StageSettingData& setting, const std::set<std::string>& paid,
                                int points) {
    std::set<std::string> armed;
    for (const auto& [key, info] : setting.TriggerInfo) {
        const bool ready = std::all_of(info.needkey.begin(), info.needkey.end(),
                                       [&](const std::string& need) { return paid.contains(need); });
        if (!paid.contains(key) && ready && AreaGateOpen(setting, key, points)) {
            armed.insert(key);
        }
    }
    return armed;
}

// A member of a record being written, or `fallback` while it has none.
template <typename T>
T MemberOr(const nlohmann::json& record, const char* member, T fallback) {
    return record.is_object() && record.contains(member) ? record[member].get<T>() : fallback;
}

PlayedStage PlayUpToLevel(const StageSettingData& setting, int level) {
    std::set<std::string> paid;
    PlayedStage played;
    while (played.points < setting.LevelInfo.at(level - 1).MaxStarPoint) {
        const std::set<std::string> armed = ArmedPads(setting, paid, played.points);
        const auto next = std::find_if(setting.TriggerInfo.begin(), setting.TriggerInfo.end(),
                                       [&](const auto& row) { return armed.contains(row.first); });
        if (next == setting.TriggerInfo.end()) {
            ADD_FAILURE() << "the chain stops before level " << level;
            break;
        }
        paid.insert(next->first);
        played.points += next->second.exp;
    }
    played.armed = ArmedPads(setting, paid, played.points);
    played.trigger = {{"_savetriggerdata", nlohmann::json::object()},
                      {"_remainingtriggerkeydata", nlohmann::json::object()},
                      {"_areatriggerdata", nlohmann::json::object()}};
    played.record = {{"workerdatas", nlohmann::json::object()}, {"buildingDatas", nlohmann::json::object()}};
    for (const auto& [key, info] : setting.TriggerInfo) {
        if (played.armed.contains(key)) {
            played.trigger["_savetriggerdata"][key] = info.cost;
        } else if (!paid.contains(key)) {
            for (const std::string& need : info.needkey) {
                if (paid.contains(need)) {
                    played.trigger["_remainingtriggerkeydata"][key].push_back(need);
                }
            }
        } else if (platform::Enum<TALMERIX::Area>::Parse(key)) {
            played.trigger["_areatriggerdata"][key] = "Unlock";
        } else if (const auto pad = TriggerKeyParser::Facility(key)) {
            nlohmann::json& building =
                played.record["buildingDatas"][platform::Enum<FacilityKeys>::Name(pad->facility)];
            const int built = pad->type == TriggerType::_Lv2 ? 2 : pad->type == TriggerType::_Lv1 ? 1 : 0;
            building["Level"] = std::max(MemberOr(building, "Level", -1), built);
            building["HireStaff"] =
                MemberOr(building, "HireStaff", false) || pad->type == TriggerType::_Staff;
        } else if (const auto worker = TriggerKeyParser::Worker(key)) {
            nlohmann::json& record =
                played.record["workerdatas"][TALMERIX::DB::StageData::WorkerKey(worker->slot)];
            const int upgrades =
                static_cast<int>(worker->type) - static_cast<int>(TriggerType::Worker_Unlock);
            record["HireWorker"] = true;
            record["SpeedLevel"] = std::max(MemberOr(record, "SpeedLevel", 0), upgrades);
        }
    }
    return played;
}

struct PlayedCase {
    Enums::Stage stage;
    int level;
};

void PrintTo(const PlayedCase& c, std::ostream* out) {
    *out << platform::Enum<Enums::Stage>::Name(c.stage) << " level " << c.level;
}

class PlayedStageTest : public DataCorrectionManagerTest, public ::testing::WithParamInterface<PlayedCase> {};

// A save of another version, on a stage played up to a level: the update finds the same level and points
// and arms the same pads as the chain had armed.
TEST_P(PlayedStageTest, AnUpdateArmsThePadsTheChainArmedAtThatLevel) {
    const PlayedCase& c = GetParam();
    const std::string name = platform::Enum<Enums::Stage>::Name(c.stage);
    ASSERT_TRUE(ParsingManager::ParsingSet());
    const StageSettingData& setting = GameInfo::StageSettingInfo.at(c.stage);
    const PlayedStage played = PlayUpToLevel(setting, c.level);
    ASSERT_FALSE(played.armed.empty());
    nlohmann::json user = nlohmann::json::parse(R"({"StarLevel":1,"Version":"1.1.0","candy":1.0})");
    user["progressStage"] = static_cast<int>(c.stage);
    user["SelectedStage"] = static_cast<int>(c.stage);
    PlantJson("User", user.dump());
    PlantJson(name, played.record.dump());
    PlantJson(name + "_Trigger", played.trigger.dump());
    ASSERT_EQ(StartInChild(), 0);

    const nlohmann::json star = Saved("User")["stageStarData"][name];
    EXPECT_EQ(star["StarLevel"], c.level);
    EXPECT_EQ(star["StarPoint"], played.points);
    const nlohmann::json trigger = Saved(name + "_Trigger");
    std::set<std::string> armed;
    for (const auto& [key, price] : trigger["_savetriggerdata"].items()) {
        armed.insert(key);
        EXPECT_EQ(price, setting.FindTrigger(key)->cost) << key;
    }
    EXPECT_EQ(armed, played.armed);
    EXPECT_EQ(trigger["_areatriggerdata"], played.trigger["_areatriggerdata"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayedStageTest,
                         ::testing::Values(PlayedCase{Enums::Stage::Stage1, 2},
                                           PlayedCase{Enums::Stage::Stage1, 4},
                                           PlayedCase{Enums::Stage::Stage1, 6},
                                           PlayedCase{Enums::Stage::Stage2, 3},
                                           PlayedCase{Enums::Stage::Stage4, 5}));

// A small chain TicketOffice_Unlock - SnackShop_Unlock - `middle` - Office_Unlock - End in place of the
// stage's table, with its first level on the ticket office and its last on "End".
void UseSmallChain(Enums::Stage stage, const std::string& middle) {
    StageSettingData setting;
    const std::vector<std::pair<std::string, std::string>> chain = {
        {"TicketOffice_Unlock", ""},
        {"SnackShop_Unlock", "TicketOffice_Unlock"},
        {middle, "SnackShop_Unlock"},
        {"Office_Unlock", middle},
        {"End", "Office_Unlock"}};
    for (const auto& [key, need] : chain) {
        TALMERIX::DB::TriggerInfoData row;
        row.triggerKeys = key;
        row.cost = key == "End" ? 0 : 10;
        row.exp = 1;
        if (!need.empty()) {
            row.needkey = {need};
        }
        setting.TriggerInfo.emplace_back(key, row);
    }
    setting.LevelInfo[1] = {"TicketOffice_Unlock", 2, 0, 0};
    setting.LevelInfo[2] = {"End", 10, 0, 0};
    setting.MaxLevel = 2;
    GameInfo::StageSettingInfo[stage] = std::move(setting);
}

struct WalkCase {
    std::string name;
    Enums::Stage stage;
    std::string middle;
    std::string facility;
    int level;
    bool staffed;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

class RefinishWalkTest : public DataCorrectionManagerTest, public ::testing::WithParamInterface<WalkCase> {};

// Re-finishing walks back from "End". A worker pad ends the walk (the workers are hired wholesale), except
// Stage1's rental trash-can pad, a facility pad whose key carries "Worker"; the playground has no staff
// pad, so its attendant comes with its unlock.
TEST_P(RefinishWalkTest, TheWalkBackFromEndBuildsWhatThePadsBehindItBuild) {
    const WalkCase& c = GetParam();
    const std::string name = platform::Enum<Enums::Stage>::Name(c.stage);
    nlohmann::json user = nlohmann::json::parse(R"({"StarLevel":1,"Version":"1.2.0","candy":1.0})");
    user["progressStage"] = static_cast<int>(c.stage);
    user["stageStarData"][name] = {{"LevelMax", true}, {"StarLevel", 1}, {"StarPoint", 0}};
    PlantJson("User", user.dump());
    const Enums::Stage stage = c.stage;
    const std::string middle = c.middle;
    ASSERT_EQ(StartInChild(true, {}, [stage, middle] { UseSmallChain(stage, middle); }), 0);

    EXPECT_EQ(Building(name, "Office")["Level"], 0);
    EXPECT_EQ(Building(name, c.facility)["Level"], c.level);
    EXPECT_EQ(Building(name, c.facility)["HireStaff"], c.staffed);
    EXPECT_EQ(Saved(name + "_Trigger")["_savetriggerdata"], nlohmann::json::parse(R"({"End":0})"));
}

INSTANTIATE_TEST_SUITE_P(
    Pads, RefinishWalkTest,
    ::testing::Values(
        WalkCase{"RentalTrashPadOnStage1", Enums::Stage::Stage1, "RentalTrashWorker01_WorkerUnlock",
                 "SnackShop", 0, false},
        WalkCase{"RentalTrashPadElsewhere", Enums::Stage::Stage2, "RentalTrashWorker01_WorkerUnlock",
                 "SnackShop", -1, false},
        WalkCase{"WorkerPadOnStage1", Enums::Stage::Stage1, "Clean01Worker_Unlock", "SnackShop", -1, false},
        WalkCase{"PlaygroundUnlock", Enums::Stage::Stage4, "Playground01_Unlock", "Playground01", 0, true}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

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
        ASSERT_TRUE(ParsingManager::ParsingSet());
        ExpectFinished(Enums::Stage::Stage1);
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
