/*
 * Checks how much candy Sync adds for the levels a player has reached. Each test sets star levels
 * on the shared user record, calls Sync and compares the candy with sums taken from the shipped
 * tables. The parameterised cases cover single stages, several stages together, a level above the
 * last one and the maximum flag on Stage7. The user record and the parsed tables are static, so
 * the fixture resets them around each test.
 */
#include "game/data/correction/CandyAdjustmentSystem.h"

#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/tables/ParsingManager.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Data::Correction::CandyAdjustmentSystem;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::User;

// The shipped tables' candy rewards per level: Stage1 10, 13, 16, 19, 22, 25 and Stage2 12, 15, 18, 21, 24,
// 27 (six levels each); Stage7 22, 25, 28, 31, 34, 37, 40 (seven levels).
class CandyAdjustmentSystemTest : public testing_support::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(ParsingManager::ParsingSet());
        DataManager::user = User{};
    }
    void TearDown() override {
        // Replacing the record also drops the candy callback a test installed, which holds a
        // reference to a local variable of that test.
        DataManager::user = User{};
        GameInfo::Clear();
        SaveTest::TearDown();
    }
    static void Reach(Enums::Stage stage, int level, bool levelMax = false) {
        DataManager::user.stageStarData[stage] = User::StageStarData{levelMax, level, 0};
    }
};

// The flag affects only a Stage7 entry in levels, and expectedGain leaves out the candy the player
// starts with.
struct SyncCase {
    std::string name;
    std::map<Enums::Stage, int> levels;
    bool stage7LevelMax;
    float expectedGain;
};

// GoogleTest finds this by its name and argument type and uses it to show the case in failure
// messages.
void PrintTo(const SyncCase& c, std::ostream* out) {
    *out << c.name;
}

class CandySyncTest : public CandyAdjustmentSystemTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(CandySyncTest, AddsTheRewardsOfTheReachedLevels) {
    const SyncCase& c = GetParam();
    for (const auto& [stage, level] : c.levels) {
        Reach(stage, level, stage == Enums::Stage::Stage7 && c.stage7LevelMax);
    }
    // Starting from 5 rather than 0 shows that Sync adds to the candy in hand instead of replacing
    // it.
    DataManager::user.candy = 5.0f;
    CandyAdjustmentSystem::Sync();
    EXPECT_FLOAT_EQ(DataManager::user.Candy(), 5.0f + c.expectedGain);
}

// The reward of level 1 is never paid. Stage1 at level 3 thus gains 13 + 16 = 29, and 5 becomes
// 34; level 99 counts as level 6 and gains 95. Stage7 at level 7 gains 195, but only 155 with the
// flag set, as the 40 of its last level is left out.
INSTANTIATE_TEST_SUITE_P(
    Levels, CandySyncTest,
    ::testing::Values(SyncCase{"FirstLevelsGiveNothing", {{Enums::Stage::Stage1, 1}}, false, 0.0f},
                      SyncCase{"Stage1AtLevel3", {{Enums::Stage::Stage1, 3}}, false, 13.0f + 16.0f},
                      SyncCase{"LevelsAboveTheLastAreCapped",
                               {{Enums::Stage::Stage1, 99}},
                               false,
                               13.0f + 16.0f + 19.0f + 22.0f + 25.0f},
                      SyncCase{"StagesAddUp",
                               {{Enums::Stage::Stage1, 2}, {Enums::Stage::Stage2, 4}},
                               false,
                               13.0f + 15.0f + 18.0f + 21.0f},
                      SyncCase{"Stage7AtItsLastLevel",
                               {{Enums::Stage::Stage7, 7}},
                               false,
                               25.0f + 28.0f + 31.0f + 34.0f + 37.0f + 40.0f},
                      SyncCase{"Stage7FlaggedAtMaximumLosesItsLastReward",
                               {{Enums::Stage::Stage7, 7}},
                               true,
                               25.0f + 28.0f + 31.0f + 34.0f + 37.0f}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return info.param.name; });

TEST_F(CandyAdjustmentSystemTest, AStageWithoutAStarEntryCountsAsLevelOneAndTheSetterIsTold) {
    Reach(Enums::Stage::Stage1, 2);
    int told = 0;
    DataManager::user.OnCandyCountChanged = [&told] { ++told; };
    CandyAdjustmentSystem::Sync();
    EXPECT_FLOAT_EQ(DataManager::user.Candy(), 13.0f);
    // The callback runs once for the whole Sync.
    EXPECT_EQ(told, 1);
}

}  // namespace
