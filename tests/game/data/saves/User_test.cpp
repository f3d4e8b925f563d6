/*
 * Covers the player record: money per stage, candy, tickets, star levels and skins, with their
 * save form. Most getters and setters work on the entry of SelectedStage, while SetMoney goes by
 * progressStage, so tests set these two before they act. Star limits come from the static GameInfo
 * tables, which a test fills itself. Notifications are gathered in one list, which shows both that
 * a callback ran and in what order.
 */
#include "game/data/saves/User.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/tables/GameInfo.h"
#include "tests/support/SaveFixture.h"

namespace {

using platform::testing::LogRecorder;
using TALMERIX::GameInfo;
using TALMERIX::DB::GoodsType;
using TALMERIX::DB::StageSettingData;
using TALMERIX::DB::User;
using testing::ElementsAre;

class UserTest : public testing_support::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // This callback is set on the class, whereas the candy listener below belongs to this one
        // user. Both append to the same list, so their order can be compared.
        User::HudCounterChanged = [this](GoodsType type) {
            calls.push_back("hud " + std::to_string(int(type)));
        };
        user.OnCandyCountChanged = [this] { calls.push_back("candy listener"); };
    }
    void TearDown() override {
        // The level tables are static and would otherwise carry over into the next test.
        GameInfo::Clear();
        SaveTest::TearDown();
    }
    User user;
    std::vector<std::string> calls;
};

TEST_F(UserTest, CurrencySettersRefreshTheHudAndOnlyCandyTellsItsListenerFirst) {
    user.set_Candy(12.0f);
    user.set_PassTicket(3.0f);
    user.set_StageMoney(40.0f);
    // The number after "hud" is the GoodsType as an integer: candy gives 3, pass tickets 1 and
    // stage money 0. Candy's own listener runs before its HUD refresh.
    EXPECT_THAT(calls, ElementsAre("candy listener", "hud 3", "hud 1", "hud 0"));
    EXPECT_EQ(user.Candy(), 12.0f);
    EXPECT_EQ(user.PassTicket(), 3.0f);
    EXPECT_EQ(user.StageMoney(), 40.0f);
    EXPECT_EQ(user.stageMoneys.size(), 7u);
}

TEST_F(UserTest, BoughtMoneyGoesToTheFurthestStageWhileAnEarlierOneIsReplayed) {
    user.SelectedStage = Enums::Stage::Stage1;
    user.progressStage = Enums::Stage::Stage3;
    user.set_StageMoney(100.0f);
    calls.clear();
    user.SetMoney(500);
    // The list is indexed from zero, so Stage3 is entry 2. SetMoney replaces that amount and
    // leaves the 100 of the selected Stage1 alone, yet it still refreshes the HUD.
    EXPECT_EQ(user.stageMoney()[2], 500.0f);
    EXPECT_EQ(user.StageMoney(), 100.0f);
    EXPECT_THAT(calls, ElementsAre("hud 0"));

    // Unlike SetMoney, AddMoney works on the selected stage: 100 + 5 = 105.
    user.AddMoney(5);
    EXPECT_EQ(user.StageMoney(), 105.0f);
    calls.clear();
    // The first argument is a list index, so 1 means Stage2. This setter does not refresh the HUD.
    user.SetNextStageMoney(1, 70);
    EXPECT_EQ(user.stageMoney()[1], 70.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UserTest, MoneyOfAStagePastTheLastIsRefusedWithAnError) {
    LogRecorder log;
    // Valid indexes run from 0 to 6. Index 7 must neither write nor lengthen the list.
    user.SetNextStageMoney(7, 1000);
    EXPECT_EQ(user.stageMoney().size(), 7u);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(UserTest, AShortMoneyListFromAFileIsPaddedToEveryStage) {
    PlantJson("User", R"({"stageMoneys":[5.0],"SelectedStage":3})");
    ASSERT_EQ(LocalDatabase::GetData("User", user), LocalDatabase::Source::File);
    // SelectedStage 3 in the file is index 3, beyond the single stored amount. Reading it gives 0
    // instead of running off the list, and the write below lands at index 3 with zeros before and
    // after it.
    EXPECT_EQ(user.StageMoney(), 0.0f);
    user.set_StageMoney(8.0f);
    EXPECT_THAT(user.stageMoneys, ElementsAre(5.0f, 0.0f, 0.0f, 8.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(UserTest, StarValuesOfAStageWithoutAnEntry) {
    user.SelectedStage = Enums::Stage::Stage4;
    StageSettingData& stage4 = GameInfo::StageSettingInfo[Enums::Stage::Stage4];
    stage4.MaxLevel = 5;
    // With no star entry the stage counts as level 1 with 0 points. The maximum is 2 as long as
    // the table has no row for that level, and follows the row once it exists, here 35.
    EXPECT_EQ(user.StageLevel(), 1);
    EXPECT_EQ(user.StagePoint(), 0);
    EXPECT_EQ(user.StageMaxPoint(), 2);
    stage4.LevelInfo[1].MaxStarPoint = 35;
    EXPECT_EQ(user.StageMaxPoint(), 35);
    // Points on a stage without an entry start one, where they once stopped the game.
    user.GetStarPoint(4);
    EXPECT_EQ(user.StagePoint(), 4);
    EXPECT_EQ(user.StageLevel(), 1);
}

// The level table of the selected stage decides: Stage1 has five levels, Stage2 six.
TEST_F(UserTest, StarPointsAtTheMaximumLevelAreDropped) {
    GameInfo::StageSettingInfo[Enums::Stage::Stage1].MaxLevel = 5;
    GameInfo::StageSettingInfo[Enums::Stage::Stage2].MaxLevel = 6;
    for (const Enums::Stage stage : {Enums::Stage::Stage1, Enums::Stage::Stage2}) {
        user.stageStarData[stage].StarLevel = 5;
        user.stageStarData[stage].StarPoint = 9;
    }
    // A new user has Stage1 selected, which this call relies on. Level 5 of 5 is full, so the 9
    // points stay; on Stage2 level 5 of 6 still has room, and 9 + 10 gives 19.
    user.GetStarPoint(10);
    EXPECT_EQ(user.StagePoint(), 9);
    user.SelectedStage = Enums::Stage::Stage2;
    user.GetStarPoint(10);
    EXPECT_EQ(user.StagePoint(), 19);
    user.SelectedStage = Enums::Stage::Stage3;
    user.GetStarPoint(10);
    EXPECT_EQ(user.StagePoint(), 0) << "a stage without a level table has no level to fill";
}

TEST_F(UserTest, LevelUpRaisesTheSelectedStageAndSaves) {
    user.SelectedStage = Enums::Stage::Stage2;
    user.stageStarData[Enums::Stage::Stage2].StarLevel = 3;
    int notified = 0;
    user.OnValueChanged = [&] { ++notified; };
    user.LevelUp();
    EXPECT_EQ(user.StageLevel(), 4);
    EXPECT_EQ(notified, 0);
    // Nothing here calls SetData, so a file holding level 4 proves that LevelUp saved by itself.
    User read;
    ASSERT_EQ(LocalDatabase::GetData("User", read), LocalDatabase::Source::File);
    EXPECT_EQ(read.stageStarData[Enums::Stage::Stage2].StarLevel, 4);
}

TEST_F(UserTest, FloatsAreWrittenInTheirSaveFormAndReadBackEqual) {
    user.set_StageMoney(250.0f);
    user.set_PassTicket(1.0e7f);
    user.set_Candy(0.1f);
    user.stageStarData[Enums::Stage::Stage1] = {true, 3, 12};
    ASSERT_TRUE(LocalDatabase::SetData(TALMERIX::DB::DataCollection::User, user, false));
    const std::string json = SavedJson("User").value_or("");
    // Whole floats keep a ".0", large ones take an exponent such as 1E+07, and 0.1f is written in
    // short form. The comparisons further down are exact, so no precision may be lost on the way.
    EXPECT_THAT(json, testing::HasSubstr(R"("stageMoneys":[250.0,0.0,)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("passTicket":1E+07,"candy":0.1,)"));
    EXPECT_THAT(json, testing::HasSubstr(
                          R"("stageStarData":{"Stage1":{"LevelMax":true,"StarLevel":3,"StarPoint":12}})"));
    User read;
    ASSERT_EQ(LocalDatabase::GetData("User", read), LocalDatabase::Source::File);
    EXPECT_EQ(read.stageMoneys, user.stageMoneys);
    EXPECT_EQ(read.passTicket, user.passTicket);
    EXPECT_EQ(read.candy, user.candy);
}

TEST_F(UserTest, AnOlderFileReadsWithCreationValuesAndSkipsUnknownMembers) {
    PlantJson("User", R"({"candy":3.0,"StarLevel":7,"Gems":{"x":1},"userHasSkinList":[{"keyCode":"4"}],)"
                      R"("UpgradeLevelInfo":{"Income":2,"Flying":1}})");
    LogRecorder log;
    ASSERT_EQ(LocalDatabase::GetData("User", user), LocalDatabase::Source::File);
    EXPECT_EQ(user.candy, 3.0f);
    EXPECT_EQ(user.StarLevel, 7);
    EXPECT_EQ(user.passTicket, 0.0f);
    EXPECT_EQ(user.Version, "");
    ASSERT_EQ(user.userHasSkinList.size(), 1u);
    EXPECT_EQ(user.userHasSkinList[0].keyCode, "4");
    EXPECT_TRUE(user.userHasSkinList[0].isLocked);
    // "Flying" is no known upgrade and is dropped, leaving Income alone. Unlike an unknown worker
    // key of a stage, this logs no error.
    EXPECT_EQ(user.UpgradeLevelInfo.size(), 1u);
    EXPECT_EQ(user.UpgradeLevelInfo[Enums::Upgrade::Income], 2);
    EXPECT_TRUE(user.stageStarData.empty());
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
}

TEST_F(UserTest, OutOfRangeStageAndSkinNumbersAreClampedWithAnError) {
    user.userHasSkinList.resize(2);
    user.SelectedStage = static_cast<Enums::Stage>(9);
    user.progressStage = static_cast<Enums::Stage>(-2);
    user.currentSkinNum = 5;
    LogRecorder log;
    // The skin limit follows the list: two skins allow indexes 0 and 1, so 5 becomes 1. Stage 9
    // drops to Stage7 and -2 rises to Stage1, one error per corrected value.
    user.ClampToKnownRanges();
    EXPECT_EQ(user.SelectedStage, Enums::Stage::Stage7);
    EXPECT_EQ(user.progressStage, Enums::Stage::Stage1);
    EXPECT_EQ(user.currentSkinNum, 1);
    EXPECT_EQ(log.count(platform::LogType::Error), 3);

    // End lies past the last real stage, so it is clamped as well. The recorder keeps counting: 3
    // earlier errors plus 2 make 5.
    user.SelectedStage = Enums::Stage::End;
    user.currentSkinNum = -1;
    user.ClampToKnownRanges();
    EXPECT_EQ(user.SelectedStage, Enums::Stage::Stage7);
    EXPECT_EQ(user.currentSkinNum, 0);
    EXPECT_EQ(log.count(platform::LogType::Error), 5);

    // Values already in range are left as they are, so a repeated call adds no error.
    user.ClampToKnownRanges();
    EXPECT_EQ(log.count(platform::LogType::Error), 5);
}

}  // namespace
