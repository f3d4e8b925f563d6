/*
 * Feeds small hand-written CSV tables to GameInfo::SetSetting and checks the settings that come
 * out. Each test parses its text with Table, passes the result on with the CSV value that says
 * which table it is, then reads GameInfo's static maps or getters. Some cells hold bad numbers,
 * unknown names or null, which pins what falls back to a default, what drops a row and what throws
 * a TableError. GameInfo and DataManager::user outlive a test, so the fixture clears them. Some
 * getters also read the user's selected stage or upgrade levels, which a test sets first.
 */
#include "game/data/tables/GameInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/TableError.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TableText.h"

namespace TALMERIX {
namespace {

using Orrivane::LaunchOps::IAP_v2::EProductName;

constexpr const char* kTriggerHeader =
    "Id,TriggerKey,Cost,Exp,Level,MaxStarPoint,RewardMoney,RewardCandy,LimitStarPoint,isCamMove,isOnlyArrow,"
    "NeedTriggerKey1,NeedTriggerKey2,NeedTriggerKey3,NeedTriggerKey4,NeedTriggerKey5,NeedTriggerKey6,"
    "NeedTriggerKey7,NeedTriggerKey8\n";

// Takes the name first, the reverse of ParseTable, so a call shows which table it builds before
// the long text. The name is also what TableError::table() answers.
CSVParse::DataBase Table(const std::string& name, const std::string& text) {
    return CSVParse::testing::ParseTable(text, name);
}

// The keys of a map of the tables, in its order.
template <typename Map>
std::vector<typename Map::key_type> KeysOf(const Map& map) {
    // Comparing the resulting vector checks the keys, their number and their order in one
    // expectation.
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

class GameInfoTest : public ::testing::Test {
protected:
    // Suites run before this one in the same process may have loaded the shipped tables.
    void SetUp() override { GameInfo::Clear(); }
    // The user is reset too, because tests write SelectedStage and UpgradeLevelInfo into that
    // shared object, and a later test would otherwise start from those values.
    void TearDown() override {
        GameInfo::Clear();
        DB::DataManager::user = DB::User{};
    }
};

// One trigger table fills several parts of a stage: the pads in row order, the level rows, the
// area limits and the needs of each worker slot.
TEST_F(GameInfoTest, TriggerRowsGivePadsLevelsAreasAndWorkerNeeds) {
    // Row 1 carries a RewardCandy of -3 and an isCamMove of x, and row 3 an Exp of -1. These are
    // expected to load as 0, false and 0 rather than to fail the table.
    const std::string text =
        std::string(kTriggerHeader) +
        "0,TicketOffice_Unlock,50,2,1,10,100,5,0,True,False,null,null,null,null,null,null,"
        "null,null\n"
        "1,Area02_Unlock,300,4,2,30,200,-3,40,x,True,TicketOffice_Unlock,null,null,null,null,"
        "null,null,null\n"
        "2,CleanWorker01_Lv1,80,0,0,0,0,0,0,False,False,TicketOffice_Unlock,Area02_Unlock,null,"
        "null,null,null,null,null\n"
        "3,Clean01Worker_Unlock,60,-1,0,0,0,0,0,False,False,Area02_Unlock,null,null,null,null,"
        "null,null,null\n";
    // The CSV value decides the stage: Stage3_TriggerInfo fills the entry for Stage3.
    GameInfo::SetSetting(Table("Stage3_TriggerInfo", text), CSV::Stage3_TriggerInfo);
    const DB::StageSettingData& stage = GameInfo::StageSettingInfo.at(Enums::Stage::Stage3);

    ASSERT_EQ(stage.TriggerInfo.size(), 4u);
    EXPECT_EQ(stage.TriggerInfo[1].first, "Area02_Unlock");
    const DB::TriggerInfoData* area = stage.FindTrigger("Area02_Unlock");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->cost, 300);
    EXPECT_FALSE(area->isCamMove);
    EXPECT_TRUE(area->isOnlyArrow);
    // Eight needed-key columns give a list of one, because null cells are left out.
    EXPECT_EQ(area->needkey, (std::vector<std::string>{"TicketOffice_Unlock"}));
    EXPECT_EQ(stage.FindTrigger("Clean01Worker_Unlock")->exp, 0);

    // Rows 2 and 3 have Level 0 and do not count as levels, so the highest level is the 2 of
    // Area02_Unlock.
    EXPECT_EQ(stage.MaxLevel, 2);
    EXPECT_EQ(stage.LevelInfo.at(2).Triggerkey, "Area02_Unlock");
    EXPECT_EQ(stage.LevelInfo.at(2).MaxStarPoint, 30);
    EXPECT_EQ(stage.LevelInfo.at(2).RewardCandy, 0);
    EXPECT_EQ(stage.AreaInfo, (std::map<Area, int>{{Area::Area02_Unlock, 40}}));

    // Only CleanWorker01_Lv1 makes a worker slot; its key is taken apart into Clean, Worker01 and
    // _Lv1. Clean01Worker_Unlock has the words in another order and stays a plain pad.
    ASSERT_EQ(stage.WorkerInfo.size(), 1u);
    const auto& needs =
        stage.WorkerInfo.at({Enums::WorkType::Clean, Enums::WorkCount::Worker01}).workerNeedKey;
    // The needs are stored under the worker's level and keep the order of the NeedTriggerKey
    // columns.
    EXPECT_EQ(needs.at(Azurel::TriggerType::_Lv1),
              (std::vector<std::string>{"TicketOffice_Unlock", "Area02_Unlock"}));
}

TEST_F(GameInfoTest, BrokenTriggerRowsAreTableErrors) {
    const struct {
        const char* name;
        const char* rows;
        int line;
        const char* column;
    } cases[] = {
        {"key given twice",
         "0,End,0,0,0,0,0,0,0,False,False,null,null,null,null,null,null,null,null\n"
         "1,End,0,0,0,0,0,0,0,False,False,null,null,null,null,null,null,null,null\n",
         3, "TriggerKey"},
        {"level given twice",
         "0,A_Unlock,0,0,1,5,0,0,0,False,False,null,null,null,null,null,null,null,null\n"
         "1,B_Unlock,0,0,1,9,0,0,0,False,False,null,null,null,null,null,null,null,null\n",
         3, "Level"},
        {"empty needed key", "0,A_Unlock,0,0,0,0,0,0,0,False,False,null,,null,null,null,null,null,null\n", 2,
         "NeedTriggerKey2"},
        {"row too short", "0,A_Unlock,0,0,0,0,0,0,0,False,False,null,null\n", 2, "NeedTriggerKey3"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        // A failed load may leave entries behind, and the cases share keys such as A_Unlock, so
        // each one starts from empty settings.
        GameInfo::Clear();
        try {
            // The text is parsed inside the try as well, so the error may come from the parser or
            // from SetSetting. The short row has 13 cells, which makes NeedTriggerKey3, the 14th
            // column, the first one missing.
            GameInfo::SetSetting(Table("Stage1_TriggerInfo", std::string(kTriggerHeader) + broken.rows),
                                 CSV::Stage1_TriggerInfo);
            // Without this line, a table that loads without throwing would pass the case
            // unnoticed.
            ADD_FAILURE() << "read a broken trigger table";
        } catch (const CSVParse::TableError& error) {
            EXPECT_EQ(error.table(), "Stage1_TriggerInfo");
            EXPECT_EQ(error.line(), broken.line);
            EXPECT_EQ(error.column(), broken.column);
        }
    }
}

// New stage records list their slots in this order, so it is the table's row order, not the key order.
TEST_F(GameInfoTest, FacilitiesAndWorkerSlotsKeepTheTableRowOrder) {
    // RepairWorker02 has two rows with CleanWorker01 between them. Its slot is expected once, at
    // the place of its first row, so the Lv2 row adds to the slot without moving it.
    const std::string triggers = std::string(kTriggerHeader) +
                                 "0,RepairWorker02_Lv1,1,0,0,0,0,0,0,False,False,null,null,null,null,null,"
                                 "null,null,null\n"
                                 "1,CleanWorker01_Lv1,1,0,0,0,0,0,0,False,False,null,null,null,null,null,"
                                 "null,null,null\n"
                                 "2,RepairWorker02_Lv2,1,0,0,0,0,0,0,False,False,null,null,null,null,null,"
                                 "null,null,null\n";
    GameInfo::SetSetting(Table("Stage1_TriggerInfo", triggers), CSV::Stage1_TriggerInfo);
    const std::string facilities =
        "Id,FacilityKey,MaxLevel,Lv0_Income,Lv0_MaintenanceCycle,Lv0_FailureProbability,MaxRentalObj\n"
        "0,Office,0,0,0,0,0\n"
        "1,KidsDropTower01,0,0,0,0,0\n"
        "2,TicketOffice,0,0,0,0,0\n";
    // Both tables belong to Stage1, so the second load adds facilities to the same stage entry and
    // leaves its workers in place.
    GameInfo::SetSetting(Table("Stage1_FacilityInfo", facilities), CSV::Stage1_FacilityInfo);
    const DB::StageSettingData& stage = GameInfo::StageSettingInfo.at(Enums::Stage::Stage1);

    EXPECT_EQ(KeysOf(stage.WorkerInfo), (std::vector<std::pair<Enums::WorkType, Enums::WorkCount>>{
                                            {Enums::WorkType::Repair, Enums::WorkCount::Worker02},
                                            {Enums::WorkType::Clean, Enums::WorkCount::Worker01}}));
    EXPECT_EQ(KeysOf(stage.FacilityInfo),
              (std::vector<FacilityKeys>{FacilityKeys::Office, FacilityKeys::KidsDropTower01,
                                         FacilityKeys::TicketOffice}));
}

// Lists hold one value per level from 0 to MaxLevel, and a row whose key names no facility is
// skipped with a warning instead of failing the table.
TEST_F(GameInfoTest, FacilityRowsGiveIncomePerLevelAndSkipUnknownFacilities) {
    const std::string text =
        "Id,FacilityKey,MaxLevel,Lv0_Income,Lv1_Income,Lv2_Income,Lv1_Pr_Income,Lv2_Pr_Income,"
        "Lv0_MaintenanceCycle,Lv1_MaintenanceCycle,Lv2_MaintenanceCycle,Lv0_FailureProbability,"
        "Lv1_FailureProbability,Lv2_FailureProbability,MaxRentalObj\n"
        "0,KidsRide01,2,10,20,x,35,50,8,10,12,30,20,10,0\n"
        "1,GoodsShop_01,1,5,9,0,15,0,0,0,0,0,0,0,12\n"
        "2,Carousel,2,1,1,1,1,1,1,1,1,1,1,1,1\n";
    // Has to exist before SetSetting runs, since the warning is logged during the load.
    platform::testing::LogRecorder log;
    GameInfo::SetSetting(Table("Stage2_FacilityInfo", text), CSV::Stage2_FacilityInfo);
    // Matches on the wording, so any other message logged during the load does not change the
    // count.
    const auto unknown = std::count_if(log.messages().begin(), log.messages().end(), [](const auto& message) {
        return message.type == platform::LogType::Warning &&
               message.text.find("FacilityKey") != std::string::npos &&
               message.text.find("names no facility") != std::string::npos;
    });
    EXPECT_EQ(unknown, 1) << "the unknown facility Carousel is logged once";
    // GetInComeMoney and GetMaxGoodsObjCount take no stage; they look in the table of the user's
    // selected one.
    DB::DataManager::user.SelectedStage = Enums::Stage::Stage2;
    const auto& facilities = GameInfo::StageSettingInfo.at(Enums::Stage::Stage2).FacilityInfo;
    ASSERT_EQ(facilities.size(), 2u);
    const DB::FacilityInfo& ride = facilities.at(FacilityKeys::KidsRide01);
    // The x in Lv2_Income becomes 0 and still takes its place, so the index into the list remains
    // the level.
    EXPECT_EQ(ride.income, (std::vector<int>{10, 20, 0}));
    // There is no Lv0_Pr_Income column, so level 0 gets 0 and the columns for levels 1 and 2
    // follow.
    EXPECT_EQ(ride.pr_Income, (std::vector<int>{0, 35, 50}));
    EXPECT_EQ(ride.maintenaceCycle, (std::vector<int>{8, 10, 12}));
    EXPECT_EQ(ride.failureProbability, (std::vector<int>{30, 20, 10}));
    // GoodsShop_01 has MaxLevel 1, so the list stops after two values and the Lv2 cell is not read
    // into it.
    EXPECT_EQ(GameInfo::GetInComeMoney(FacilityKeys::GoodsShop_01, BuildingProductType::Normal),
              (std::vector<int>{5, 9}));
    EXPECT_EQ(GameInfo::GetInComeMoney(FacilityKeys::KidsRide01, BuildingProductType::Premium),
              (std::vector<int>{0, 35, 50}));
    // A product type that is neither Normal nor Premium gives an empty list, and so does a
    // facility without a row, as Viking below.
    EXPECT_TRUE(
        GameInfo::GetInComeMoney(FacilityKeys::KidsRide01, static_cast<BuildingProductType>(1)).empty());
    EXPECT_TRUE(GameInfo::GetInComeMoney(FacilityKeys::Viking, BuildingProductType::Normal).empty());
    EXPECT_EQ(GameInfo::GetMaxGoodsObjCount(FacilityKeys::GoodsShop_01), 12);
    // No facility table was loaded for Stage3, so the call that gave 5 and 9 above now gives
    // nothing.
    DB::DataManager::user.SelectedStage = Enums::Stage::Stage3;
    EXPECT_TRUE(GameInfo::GetInComeMoney(FacilityKeys::GoodsShop_01, BuildingProductType::Normal).empty())
        << "the selected stage's table decides";
}

// An upgrade's level is the index of its row. GetUpgradeValueByPercent turns the row's percentage
// into a factor: 25 gives 1 + 25 / 100 = 1.25.
TEST_F(GameInfoTest, UpgradeValuesAreFactorsOfTheirLevelRow) {
    const std::string text =
        "Id,MoveSpeed_Value,MoveSpeed_CandyCost,Income_Value,Income_CandyCost,MaintenanceSpeed_Value,"
        "MaintenanceSpeed_CandyCost,Lucky_Value,Lucky_CandyCost\n"
        "0,0,0,-5,0,0,0,0,0\n"
        "1,25,10,15,12,x,14,5,16\n";
    GameInfo::SetSetting(Table("PlayerUpgradeInfo", text), CSV::PlayerUpgradeInfo);
    EXPECT_EQ(GameInfo::PlayerUpgradeInfo.at(Enums::Upgrade::Lucky).size(), 2u);
    EXPECT_EQ(GameInfo::PlayerUpgradeInfo.at(Enums::Upgrade::Income)[1].Candy, 12);
    auto& levels = DB::DataManager::user.UpgradeLevelInfo;
    levels[Enums::Upgrade::MoveSpeed] = 1;
    levels[Enums::Upgrade::MaintenanceSpeed] = 1;
    EXPECT_FLOAT_EQ(GameInfo::GetUpgradeValueByPercent(Enums::Upgrade::MoveSpeed), 1.25f);
    // No level was set for Income. The expected factor is 1.0 and not 0.95, so the -5 in row 0
    // must not lower it.
    EXPECT_FLOAT_EQ(GameInfo::GetUpgradeValueByPercent(Enums::Upgrade::Income), 1.0f);
    EXPECT_FLOAT_EQ(GameInfo::GetUpgradeValue(Enums::Upgrade::MaintenanceSpeed), 0.0f);
    // The table has two rows, so 1 is the last valid level; 9 must give 0 and not read past the
    // end.
    levels[Enums::Upgrade::Lucky] = 9;
    // Created only now, so the count covers this one lookup and nothing logged by the load or the
    // calls before it.
    platform::testing::LogRecorder log;
    EXPECT_FLOAT_EQ(GameInfo::GetUpgradeValue(Enums::Upgrade::Lucky), 0.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 1) << "a level past the table is reported";
}

// RequireStage is a number counted from 1: a cell of 3 means Stage3. A stage name, 0 and 8 are all
// refused, as there are seven stages.
TEST_F(GameInfoTest, SkinsNeedAStageNumberFromOne) {
    const std::string header =
        "Id,Icon,Name_KOR,Name_ENG,SkinCode,Cost_Money,Cost_PassTicket,Cost_Video,RequireStage,"
        "Income_Percentage,Player_Power_Up,Player_Speed_Up,All_Worker_Power_Up,All_Worker_Speed_Up,"
        "Clean_Worker_Power_Up,Clean_Worker_Speed_Up,Maintenance_Worker_Power_Up,Maintenance_Worker_Speed_Up,"
        "Delevery_Worker_Power_Up,Delevery_Worker_Speed_Up,Passive_Player_Speed,Passive_Clean_Worker_Power\n";
    GameInfo::SetSetting(
        Table("SkinSetting_Player", header + "0,Icon_Skin0,기본,Basic,Player_Skin0,0,0,0,1,0,0,0,0,0,"
                                             "0,0,0,0,0,0,0,0\n"
                                             "1,Icon_Skin1,마법사,Wizard,Player_Skin1,500,20,4,3,5,1,"
                                             "10,0,0,0,0,0,0,0,0,0,0\n"),
        CSV::SkinSetting_Player);
    EXPECT_EQ(GameInfo::skinPackageDatas.at(0).requireStage, Enums::Stage::Stage1);
    EXPECT_EQ(GameInfo::skinPackageDatas.at(1).requireStage, Enums::Stage::Stage3);
    EXPECT_EQ(GameInfo::skinPackageDatas.at(1).num, "1");
    // Texts are indexed by language in column order: 0 for KOR, 1 for ENG.
    EXPECT_EQ(GameInfo::skinPackageDatas.at(1).skinName[1], "Wizard");

    for (const char* stage : {"Stage2", "0", "8"}) {
        SCOPED_TRACE(stage);
        // Every row here uses Id 0, so clearing makes sure that a refusal is due to the stage cell
        // and not to an earlier table.
        GameInfo::Clear();
        const std::string row = std::string("0,I,a,b,S,0,0,0,") + stage + ",0,0,0,0,0,0,0,0,0,0,0,0,0\n";
        EXPECT_THROW(GameInfo::SetSetting(Table("SkinSetting_Player", header + row), CSV::SkinSetting_Player),
                     CSVParse::TableError);
    }
}

// The fallbacks differ by table and column, so a change to one reader must not be carried over to
// the others: null may stay text or become empty, and an unknown name may keep its row or drop it.
TEST_F(GameInfoTest, ProductsRewardsAndTutorialStepsFollowTheirFallbacks) {
    GameInfo::SetSetting(
        Table("IAP",
              "Id,ProductKey,Type,Icon,Name_KOR,Name_ENG,Context_KOR,Context_ENG,Percent_KOR,"
              "Percent_ENG,GetMoney,GetPassTicket,Ride,AdsOff\n"
              "0,StarterPack,Special,Shop_Starter,a,Starter,b,Money# no ads,null,null,5000,0,"
              "False,True\n"),
        CSV::IAP);
    const DB::IAPData& pack = GameInfo::IAPSetting.at(EProductName::StarterPack);
    // A comma would end the cell, so the table writes # where the text needs one.
    EXPECT_EQ(pack.itemContext[1], "Money, no ads");
    EXPECT_EQ(pack.percentInfoContext[1], "null");
    EXPECT_TRUE(pack.adsRemove);

    GameInfo::SetSetting(
        Table("RVItem",
              "Id,Name,RvType,icon,UITitle_KOR,UITitle_ENG,InitDelay,IdleRespawnTime,Duration,"
              "PostUseRespawnTime,Speed(multiply),GetMoneyPercent,GetCandyPercent,"
              "SpecialChance,RVCountDown\n"
              "0,Segway,Speed,RV_Segway,null,Segway ride,30,-60,x,90,1.5,0,0,5,10\n"
              "1,Odd,Teleport,RV_Odd,a,b,0,0,0,0,0,0,0,0,0\n"),
        CSV::RVItem);
    const DB::RvItemSettingData& segway = GameInfo::RvItemSetting.at("Segway");
    EXPECT_EQ(segway.uiTitle[0], "");
    // A negative time and an unreadable one both become 0.
    EXPECT_EQ(segway.IdleRespawnTime, 0);
    EXPECT_EQ(segway.Duration, 0);
    EXPECT_FLOAT_EQ(segway.Speedmultiplier, 1.5f);
    // An unknown RvType keeps the row with type None, unlike the unknown tutorial key below, which
    // drops its row.
    EXPECT_EQ(GameInfo::RvItemSetting.at("Odd").rvType, RVItemType::None);

    GameInfo::SetSetting(
        Table("TutorialSetting",
              "Id,TutorialKey,TutorialGuideText_KOR,TutorialGuideText_ENG,ServiceTrigger,Request,"
              "TargetTrigger,isCamMove,isOnlyArrow\n"
              "0,Build_TicketOffice,매표소,Build the ticket office,null,-1,TicketOffice_Unlock,"
              "True,nope\n"
              "1,Dance_Party,a,b,null,0,null,False,False\n"),
        CSV::TutorialSetting);
    ASSERT_EQ(GameInfo::TutorialData.size(), 1u);
    const DB::TutorialInfoData& step = GameInfo::TutorialData.at(TutorialOrder::Build_TicketOffice);
    EXPECT_EQ(step.serviceTrigger, "");
    // Request keeps its negative value; it is not raised to 0 like the times above.
    EXPECT_EQ(step.request, -1);
    EXPECT_TRUE(step.isCamMove);
    EXPECT_FALSE(step.isOnlyArrow);
}

}  // namespace
}  // namespace TALMERIX
