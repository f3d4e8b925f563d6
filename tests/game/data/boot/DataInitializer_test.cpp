/*
 * Checks the records a new player starts with and the rules that fill them in. Whole records are
 * compared with golden files, which pins the exact bytes of the save format, and the user and
 * stage records are also read back through LocalDatabase. The remaining tests check single rules:
 * starting levels, locked skins, the furthest stage reached and the reset of upgrades.
 */
#include "game/data/boot/DataInitializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/saves/StageData.h"
#include "game/data/saves/TutorialData.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::DB::DataInitializer;
using TALMERIX::DB::GoodsType;
using TALMERIX::DB::StageData;
using TALMERIX::DB::TutorialData;
using TALMERIX::DB::User;
using testing::ElementsAre;

class DataInitializerTest : public testing_support::SaveTest {};

TEST_F(DataInitializerTest, ANewPlayerIsWrittenByteForByte) {
    std::vector<GoodsType> hud;
    // The listener is set before the user is created, since the notifications are sent during that
    // call.
    User::HudCounterChanged = [&](GoodsType type) { hud.push_back(type); };
    const User user = DataInitializer::InitUserData(250.0f, 10, {"0", "1", "2"});
    ExpectGolden("User");
    EXPECT_THAT(hud, ElementsAre(GoodsType::Gold, GoodsType::PassTicket, GoodsType::Candy));
    // The start of the first stage, stage 1, is reported once for the installation.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ah_ss_1"), 1);
    // The key counts stages from 1, while the enum value of Stage1 is 0; this catches a mix-up of
    // the two.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("ah_ss_0"));

    User read;
    // The source is checked first, so that the comparison below is known to concern data read from
    // the file.
    ASSERT_EQ(LocalDatabase::GetData("User", read), LocalDatabase::Source::File);
    EXPECT_EQ(platform::JsonRecord::Write(read), platform::JsonRecord::Write(user));
}

TEST_F(DataInitializerTest, ANewTutorialIsWrittenByteForByte) {
    const TutorialData tutorial = DataInitializer::InitTutorialData();
    EXPECT_EQ(tutorial.TutorialCount, 0);
    ExpectGolden("Tutorial");
}

TEST_F(DataInitializerTest, ANewStageIsWrittenByteForByteAndReadsBackEqual) {
    StageData stage;
    for (const FacilityKeys key :
         {FacilityKeys::TicketOffice, FacilityKeys::KidsRide01, FacilityKeys::MainPlace}) {
        stage.buildingDatas[key] = DataInitializer::InitBuildingData(key);
    }
    stage.workerDatas[{Enums::WorkType::Clean, Enums::WorkCount::Worker01}] =
        DataInitializer::InitWorkerData();
    stage.workerDatas[{Enums::WorkType::Repair, Enums::WorkCount::Worker02}] =
        DataInitializer::InitWorkerData();
    // This comes after the last worker is added and before the record is written, so that the
    // stored keys cover both workers.
    stage.SaveWorkerKeys();
    ASSERT_TRUE(LocalDatabase::SetRecord("Stage1", stage));
    ExpectGolden("Stage1");

    StageData read;
    ASSERT_EQ(LocalDatabase::GetData("Stage1", read), LocalDatabase::Source::File);
    EXPECT_EQ(platform::JsonRecord::Write(read), platform::JsonRecord::Write(stage));
}

TEST_F(DataInitializerTest, OnlyThePlazaStartsBuiltAndOnlyTheFirstSkinOwned) {
    // Level 0 means built but not upgraded, and -1 means not built yet.
    EXPECT_EQ(DataInitializer::InitBuildingData(FacilityKeys::MainPlace).Level, 0);
    EXPECT_EQ(DataInitializer::InitBuildingData(FacilityKeys::SnackShop02).Level, -1);
    EXPECT_FALSE(DataInitializer::SkinDataInit(0, "7").isLocked);
    EXPECT_TRUE(DataInitializer::SkinDataInit(1, "8").isLocked);
}

TEST_F(DataInitializerTest, ProgressCountsFinishedStagesUpToTheFirstUnfinished) {
    User user;
    user.StarLevel = 13;
    // The level 13 exceeds 7 and 6, so two stages are finished; the missing third entry ends the
    // count, and the 2 after it is not looked at.
    DataInitializer::ProgressInit(user, {7, 6, std::nullopt, 2});
    EXPECT_EQ(user.progressStage, Enums::Stage::Stage3);

    User later;
    later.StarLevel = 8;
    // The level 8 exceeds 7 but not 20, so the count ends at Stage2 even though 8 also exceeds the
    // 5 behind it.
    DataInitializer::ProgressInit(later, {7, 20, 5});
    EXPECT_EQ(later.progressStage, Enums::Stage::Stage2);

    User finished;
    finished.StarLevel = 5;
    // The level is compared with each entry and not used up: subtracting 1 per stage would end at
    // Stage6. With no unfinished stage left, the result stays at the last one, Stage7.
    DataInitializer::ProgressInit(finished, {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(finished.progressStage, Enums::Stage::Stage7);
}

TEST_F(DataInitializerTest, UpgradeLevelsStartAgainAtZeroAndAreSaved) {
    User user;
    user.UpgradeLevelInfo[Enums::Upgrade::Lucky] = 4;
    DataInitializer::InitUpgradeData(user);
    // Only Lucky was set beforehand, yet the saved text lists four upgrades at 0, in this fixed
    // order.
    EXPECT_THAT(SavedJson("User").value_or(""),
                testing::HasSubstr(
                    R"("UpgradeLevelInfo":{"MoveSpeed":0,"Income":0,"MaintenanceSpeed":0,"Lucky":0})"));
}

}  // namespace
