/*
 * Checks how skin bonuses are looked up and collected from a small table. SetData chooses the
 * viewed row, which getters read when given kViewed, while a skin number reads that skin's own
 * row. StatUpdate gathers the owned skins that carry a passive bonus. The table, the view, the
 * gathered list and the user are all static, so the fixture clears or replaces them around each
 * test.
 */
#include "game/interface/skins/UserSkinStat.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "game/interface/skins/StaticStarter.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::GameInfo;
using Row = UserSkinStat::Row;

// A small skin table in place of the shipped one: skin 0 plain, skin 1 fast with a passive speed, skin 2
// a cleaner skin with a passive power.
class UserSkinStatTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        // Copied after the base set-up, so the table put back in TearDown is the one the base
        // fixture left in place.
        saved_ = GameInfo::skinPackageDatas;
        GameInfo::skinPackageDatas.clear();
        Add(0, [](Row&) {});
        Add(1, [](Row& row) {
            row.playerSpeedUp = 10;
            row.passivePlayerSpeed = 4;
        });
        Add(2, [](Row& row) {
            row.cleanWorkerSpeedUp = 10;
            row.cleanWorkerPowerUp = 3;
            row.passiveWorkerPowerUp = 2;
        });
        UserSkinStat::data.reset();
        UserSkinStat::passivedatas.clear();
        auto& owned = TALMERIX::DB::DataManager::user.userHasSkinList;
        // Starting with all skins locked means a test owns exactly those it passes to Own.
        for (auto& skin : owned) {
            skin.isLocked = true;
        }
    }
    void TearDown() override {
        GameInfo::skinPackageDatas = saved_;
        UserSkinStat::data.reset();
        UserSkinStat::passivedatas.clear();
        AvatarTest::TearDown();
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything. The number
    // is the table's key and, as text, the row's num.
    static void Add(int num, void (*fill)(Row&)) {
        Row row;
        row.num = std::to_string(num);
        fill(row);
        GameInfo::skinPackageDatas[num] = row;
    }
    // The skin number is used as the position in the list, with no bounds check, so it must be
    // lower than the list's size.
    static void Own(int num) { TALMERIX::DB::DataManager::user.userHasSkinList[num].isLocked = false; }

    std::map<int, Row> saved_;
};

TEST_F(UserSkinStatTest, MinusOneAnswersTheViewedRowAsAPercentageAndANumberItsOwnStat) {
    UserSkinStat::SetData(1);
    // The viewed value is relative to the base speed: 10 / 2 gives 5, and the passive 4 / 2 gives
    // 2 below. Asking for skin 1 by number returns the stored 10.
    EXPECT_FLOAT_EQ(UserSkinStat::GetPlayerSpeedUp(UserSkinStat::kViewed), 5.0f) << "10 against speed 2";
    EXPECT_FLOAT_EQ(UserSkinStat::GetPlayerSpeedUp(1), 10.0f);
    EXPECT_FLOAT_EQ(UserSkinStat::GetModelingPassivePlayerSpeed(), 2.0f);
    EXPECT_TRUE(UserSkinStat::IsPlayerSpeedStat());
    EXPECT_FALSE(UserSkinStat::IsCleanSpeedUpStat());

    UserSkinStat::SetData(2);
    EXPECT_FLOAT_EQ(UserSkinStat::GetCleanWorkerSpeedUp(UserSkinStat::kViewed), 10.0f) << "workers' speed 1";
    EXPECT_FLOAT_EQ(UserSkinStat::GetCleanWorkerPowerUp(UserSkinStat::kViewed), 3.0f);
    EXPECT_FLOAT_EQ(UserSkinStat::GetPlayerSpeedUp(1), 10.0f) << "a numbered getter ignores the view";
    EXPECT_TRUE(UserSkinStat::IsPassiveCleanWorkerPower(UserSkinStat::kViewed));
}

TEST_F(UserSkinStatTest, TheSkinStarterViewsTheWornSkinWhenItsObjectIsCreated) {
    // The worn skin must be set before the component is added, since the view is filled during
    // that call with no tick in between.
    TALMERIX::DB::DataManager::user.currentSkinNum = 2;
    ASSERT_FALSE(UserSkinStat::data.has_value());
    platform::GameObject::Create("StaticStarter")->AddComponent<StaticStarter>();
    ASSERT_TRUE(UserSkinStat::data.has_value());
    EXPECT_EQ(UserSkinStat::data->num, "2");
}

TEST_F(UserSkinStatTest, WithoutTheSkinTableTheStarterViewsNothingAndStaysQuiet) {
    GameInfo::skinPackageDatas.clear();
    platform::testing::LogRecorder log;
    platform::GameObject::Create("StaticStarter")->AddComponent<StaticStarter>();
    EXPECT_FALSE(UserSkinStat::data.has_value());
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
}

TEST_F(UserSkinStatTest, ASkinWithoutARowKeepsTheViewAndAnswersZero) {
    UserSkinStat::SetData(1);
    // Skin 77 has no row, so the view stays on skin 1 and still answers 5.
    UserSkinStat::SetData(77);
    EXPECT_FLOAT_EQ(UserSkinStat::GetPlayerSpeedUp(UserSkinStat::kViewed), 5.0f);
    EXPECT_FLOAT_EQ(UserSkinStat::GetPlayerSpeedUp(77), 0.0f);
    EXPECT_FALSE(UserSkinStat::IsPassivePlayerSpeed(77));
}

TEST_F(UserSkinStatTest, OnlyOwnedSkinsWithAPassiveBonusRegisterAndOnlyOnce) {
    Own(0);
    Own(1);
    UserSkinStat::StatUpdate();
    ASSERT_EQ(UserSkinStat::passivedatas.size(), 1u) << "the plain skin 0 adds nothing; 2 is not owned";
    EXPECT_EQ(UserSkinStat::passivedatas[0].num, "1");
    Own(2);
    // The first call adds skin 2 and the second adds nothing; skin 1, met for the third time, is
    // still held once.
    UserSkinStat::StatUpdate();
    UserSkinStat::StatUpdate();
    EXPECT_EQ(UserSkinStat::passivedatas.size(), 2u);
}

}  // namespace
