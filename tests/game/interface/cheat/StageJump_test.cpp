#include "game/interface/cheat/StageJump.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/saves/TriggerSaveData.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/InterfaceTypes.h"
#include "game/interface/ProductionManager.h"
#include "game/park/TriggerManager.h"
#include "tests/support/PoolFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Cheats::StageJump;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::StageData;

// A stage of three levels whose top level is reached by the pad "Stage_End", half played: the ticket
// office, the photo zone and the playground built, a goods shop still locked.
class StageJumpTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        InterfaceTypes::Register();
        savedSettings_ = std::move(GameInfo::StageSettingInfo);
        savedStages_ = std::move(DataManager::stageDataDic);
        savedUser_ = std::move(DataManager::user);
        savedTutorial_ = DataManager::tutorialData;
        DataManager::user = {};
        DataManager::tutorialData = {};
        DataManager::stageDataDic.clear();
        GameInfo::StageSettingInfo.clear();
        for (const Enums::Stage stage : {Enums::Stage::Stage1, Enums::Stage::Stage2}) {
            auto& settings = GameInfo::StageSettingInfo[stage];
            settings.MaxLevel = 3;
            settings.LevelInfo[2].MaxStarPoint = 40;
            settings.LevelInfo[3].Triggerkey = "Stage_End";
            StageData& data = DataManager::stageDataDic[stage];
            data.buildingDatas[FacilityKeys::TicketOffice].Level = 1;
            data.buildingDatas[FacilityKeys::PhotoZone].Level = 0;
            data.buildingDatas[FacilityKeys::Playground01].Level = 0;
            data.buildingDatas[FacilityKeys::GoodsShop_01].Level = -1;
        }
        DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel = 2;
    }
    void TearDown() override {
        GameInfo::StageSettingInfo = std::move(savedSettings_);
        DataManager::stageDataDic = std::move(savedStages_);
        DataManager::user = std::move(savedUser_);
        DataManager::tutorialData = savedTutorial_;
        PoolFixture::TearDown();
    }
    static TALMERIX::DB::BuildingData& Record(FacilityKeys key) {
        return DataManager::stageData().buildingDatas[key];
    }

private:
    // What other tests left in the tables and records, put back after each test.
    std::map<Enums::Stage, TALMERIX::DB::StageSettingData> savedSettings_;
    decltype(DataManager::stageDataDic) savedStages_;
    TALMERIX::DB::User savedUser_;
    TALMERIX::DB::TutorialData savedTutorial_;
};

TEST_F(StageJumpTest, TheNextStageWrapsFromTheLastToTheFirst) {
    struct Case {
        Enums::Stage selected;
        bool jump;
        Enums::Stage target;
    };
    for (const Case c : {Case{Enums::Stage::Stage1, true, Enums::Stage::Stage2},
                         Case{Enums::Stage::Stage6, true, Enums::Stage::Stage7},
                         Case{Enums::Stage::Stage7, true, Enums::Stage::Stage1},
                         Case{Enums::Stage::Stage3, false, Enums::Stage::Stage3}}) {
        EXPECT_EQ(StageJump::Target(c.selected, c.jump), c.target) << static_cast<int>(c.selected);
    }
}

// Finishing a stage sets its star data to the top, pays every pad but the last level's, opens the three
// areas, puts the facilities at their top (goods shops and photo zone at 0, the photo zone unstaffed),
// ends the tutorial and saves it all.
TEST_F(StageJumpTest, FinishingAStageSetsItsRecordsToTheTop) {
    TALMERIX::Azurel::TriggerManager::Instance()._triggerSaveData._savetriggerdata["Pad_A"] = 300;
    ASSERT_TRUE(StageJump::FinishSelectedStage());

    const auto& stars = DataManager::user.stageStarData[Enums::Stage::Stage1];
    EXPECT_EQ(stars.StarLevel, 3);
    EXPECT_EQ(stars.StarPoint, 40);
    EXPECT_TRUE(stars.LevelMax);
    TALMERIX::TriggerSaveData saved;
    ASSERT_EQ(LocalDatabase::GetData("Stage1_Trigger", saved), LocalDatabase::Source::File);
    EXPECT_EQ(saved._savetriggerdata.size(), 1u);
    EXPECT_EQ(saved._savetriggerdata["Stage_End"], 0);
    EXPECT_TRUE(saved._remainingtriggerkeydata.empty());
    EXPECT_EQ(saved._areatriggerdata.size(), 3u);
    EXPECT_EQ(saved._areatriggerdata["Area02_Unlock"], "Unlock");
    EXPECT_EQ(Record(FacilityKeys::TicketOffice).Level, 2);
    EXPECT_TRUE(Record(FacilityKeys::TicketOffice).HireStaff);
    EXPECT_EQ(Record(FacilityKeys::Playground01).Level, 2);
    EXPECT_EQ(Record(FacilityKeys::GoodsShop_01).Level, 0);
    EXPECT_EQ(Record(FacilityKeys::PhotoZone).Level, 0);
    EXPECT_FALSE(Record(FacilityKeys::PhotoZone).HireStaff);
    TALMERIX::DB::StageData stage;
    ASSERT_EQ(LocalDatabase::GetData("Stage1", stage), LocalDatabase::Source::File);
    EXPECT_EQ(stage.buildingDatas[FacilityKeys::TicketOffice].Level, 2);
    TALMERIX::DB::TutorialData tutorial;
    ASSERT_EQ(LocalDatabase::GetData("Tutorial", tutorial), LocalDatabase::Source::File);
    EXPECT_EQ(tutorial.TutorialCount, 8);
    EXPECT_TRUE(tutorial.GoodsShopTutorial);
    EXPECT_EQ(TALMERIX::ProductionManager::Instance().tutorialOrder, 8);
}

// In a stage with a playground, a playground already built stays at level 0; the others reach the top.
TEST_F(StageJumpTest, AnAlreadyBuiltPlaygroundOfStage2StaysAtItsFirstLevel) {
    DataManager::user.SelectedStage = Enums::Stage::Stage2;
    ASSERT_TRUE(StageJump::FinishSelectedStage());
    EXPECT_EQ(Record(FacilityKeys::Playground01).Level, 0);
    EXPECT_EQ(Record(FacilityKeys::TicketOffice).Level, 2);
}

// A stage already at its top level keeps every record as it was.
TEST_F(StageJumpTest, AStageAtItsTopLevelChangesNoRecord) {
    DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel = 3;
    EXPECT_FALSE(StageJump::FinishSelectedStage());
    EXPECT_EQ(Record(FacilityKeys::TicketOffice).Level, 1);
    EXPECT_EQ(DataManager::user.stageStarData[Enums::Stage::Stage1].StarPoint, 0);
    TALMERIX::DB::StageData stage;
    EXPECT_EQ(LocalDatabase::GetData("Stage1", stage), LocalDatabase::Source::New);
}

// A stage of a single level has no level before its top: its points start from nothing.
TEST_F(StageJumpTest, ASingleLevelStageFinishesWithoutPoints) {
    auto& settings = GameInfo::StageSettingInfo[Enums::Stage::Stage1];
    settings.MaxLevel = 1;
    settings.LevelInfo.clear();
    DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel = 0;
    ASSERT_TRUE(StageJump::FinishSelectedStage());
    EXPECT_EQ(DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel, 1);
    EXPECT_EQ(DataManager::user.stageStarData[Enums::Stage::Stage1].StarPoint, 0);
}

}  // namespace
