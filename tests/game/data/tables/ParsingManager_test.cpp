/*
 * Loads the shipped tables with ParsingManager::ParsingSet and checks that their data fits
 * together: pads can be paid to the end, levels can be reached, and names used in one table exist
 * in another. The results are read from GameInfo's static maps, which TearDown clears, so each
 * test that needs them loads them itself. PayChain plays a stage by paying its pads, and
 * StarPoints adds up what those payments earn; together they show what a player can reach. Tests
 * that damage a table first switch to a copy in their own folder.
 */
#include "game/data/tables/ParsingManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/data/correction/DataCorrectionManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/CoreFixture.h"

namespace {

using platform::Enum;
using platform::Files;
using platform::Paths;
using TALMERIX::GameInfo;
using TALMERIX::DB::StageSettingData;

// In the order of the enum, because a stage's value plus one is used below as the index of the
// stage after it. Several checks also compare table sizes with this list's length.
const std::vector<Enums::Stage> kStages = {Enums::Stage::Stage1, Enums::Stage::Stage2, Enums::Stage::Stage3,
                                           Enums::Stage::Stage4, Enums::Stage::Stage5, Enums::Stage::Stage6,
                                           Enums::Stage::Stage7};

// Worked out on each call, so it follows the assets path: the shipped tables at first, the copy
// once a test has switched to it.
std::filesystem::path TableFolder() {
    return Paths::streamingAssetsPath() / KeyStore::STAGE_DATA_FOLDER;
}

class ParsingManagerTest : public platform::testing::CoreTest {
protected:
    // The shipped tables, copied to this test's assets folder, where a test may change them.
    void UseACopyOfTheShippedTables() {
        const std::filesystem::path assets = folder() / "assets";
        // Creates the parent only; the copy below makes StageData itself but would fail if
        // StreamingAssets were missing.
        std::filesystem::create_directories(assets / "StreamingAssets");
        std::filesystem::copy(TableFolder(), assets / "StreamingAssets" / "StageData");
        // Comes last, since TableFolder() above must still answer the shipped folder as the source
        // of the copy.
        Paths::SetAssetsPath(assets);
    }
    // Drops the loaded tables and the changed assets path before the base class finishes, so the
    // next test starts from the shipped tables again.
    void TearDown() override {
        GameInfo::Clear();
        Paths::SetAssetsPath({});
        CoreTest::TearDown();
    }
};

// Pays the chain from its first pad, each armed pad in the order it was armed, never paying `blocked`;
// answers the keys in the order they were paid.
std::vector<std::string> PayChain(const StageSettingData& stage, const std::string& blocked = "") {
    std::set<std::string> paid;
    // The first pad is armed without a look at its needs; every other pad has to be armed by a
    // payment.
    std::deque<std::string> armed = {std::string(KeyStore::START_TRIGGER_KEY)};
    std::vector<std::string> order;
    while (!armed.empty()) {
        const std::string key = armed.front();
        armed.pop_front();
        // The blocked pad leaves the queue without counting as paid, so nothing that needs it,
        // directly or through other pads, is armed either.
        if (key == blocked) {
            continue;
        }
        paid.insert(key);
        order.push_back(key);
        for (const auto& [waiting, info] : stage.TriggerInfo) {
            const bool ready = std::all_of(info.needkey.begin(), info.needkey.end(),
                                           [&paid](const std::string& need) { return paid.contains(need); });
            // Arms a pad only on the payment that completes its needs. With needs A and B, paying
            // A leaves it waiting and paying B arms it once. Testing readiness alone would arm it
            // again on every later payment, and the loop would not end.
            const bool needsThis =
                std::find(info.needkey.begin(), info.needkey.end(), key) != info.needkey.end();
            if (needsThis && ready) {
                armed.push_back(waiting);
            }
        }
    }
    return order;
}

// Each key must name a pad of this stage, as those from PayChain do, because the result of
// FindTrigger is used without a null check.
int StarPoints(const StageSettingData& stage, const std::vector<std::string>& keys) {
    int points = 0;
    for (const std::string& key : keys) {
        points += stage.FindTrigger(key)->exp;
    }
    return points;
}

// Reads the files as raw text, without the table reader, so it checks their form on its own: line
// feeds only, a final line feed and the same number of cells on each line.
TEST_F(ParsingManagerTest, ShippedTablesAreLineFeedFilesWithEveryCell) {
    for (const CSV table : Enum<CSV>::Values()) {
        const std::string name = Enum<CSV>::Name(table);
        SCOPED_TRACE(name);
        const std::optional<std::string> text = Files::ReadAllText(TableFolder() / (name + ".csv"));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->find('\r'), std::string::npos);
        // Stops here for an empty file, because back() on an empty string is undefined.
        ASSERT_FALSE(text->empty());
        // The loop below sees only lines that end in a line feed, so without this one the last row
        // would go unchecked.
        EXPECT_EQ(text->back(), '\n');
        std::size_t columns = 0;
        std::size_t start = 0;
        for (std::size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', start)) {
            const std::string line = text->substr(start, end - start);
            const std::size_t cells = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
            // Zero means not set yet. A line has at least one cell, so the header sets the number
            // and later lines are held to it.
            columns = columns == 0 ? cells : columns;
            EXPECT_EQ(cells, columns) << line;
            start = end + 1;
        }
    }
}

TEST_F(ParsingManagerTest, ShippedTablesLoadThroughTheReader) {
    platform::testing::LogRecorder log;
    ASSERT_TRUE(ParsingManager::ParsingSet());
    // Only errors count; a warning does not fail the shipped tables.
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
    EXPECT_EQ(GameInfo::StageSettingInfo.size(), kStages.size());
    EXPECT_EQ(GameInfo::TutorialData.size(), 8u);
    EXPECT_EQ(GameInfo::IAPSetting.size(), 11u);
    EXPECT_FALSE(GameInfo::IAPSetting.contains(Orrivane::LaunchOps::IAP_v2::EProductName::Unknown));
    EXPECT_EQ(GameInfo::PassTicketCostInfo.size(), Enum<TALMERIX::DB::PassTicketCostType>::Count());
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        const TALMERIX::DB::WorkerUpgradeInfo& upgrade = GameInfo::WorkerUpgradeInfo.at(kind);
        // Levels start at 0, so an upgrade with a highest level of 4 needs five values. Equal
        // sizes would leave the last level without one.
        EXPECT_GT(upgrade.powerValue.size(), static_cast<std::size_t>(upgrade.upgradeLevelMax));
        EXPECT_GT(upgrade.speedValue.size(), static_cast<std::size_t>(upgrade.upgradeLevelMax));
        EXPECT_EQ(GameInfo::workerStatDatas.at(kind).modelings.size(), kStages.size());
        // Powers are used as they stand (a carry limit, a repair rate): 1 to 5 over the levels. Speeds are in
        // hundredths of a unit per second.
        EXPECT_EQ(upgrade.powerValue, (std::vector<int>{1, 2, 3, 4, 5}));
        for (const int speed : upgrade.speedValue) {
            EXPECT_GE(speed, 100) << "a speed below one unit per second";
            EXPECT_LE(speed, 500) << "a speed above five units per second";
        }
    }
    for (const auto& [upgrade, rows] : GameInfo::PlayerUpgradeInfo) {
        // The level is the row index, so two rows are the least that allow an upgrade from level 0
        // to level 1.
        EXPECT_GE(rows.size(), 2u);
    }
}

TEST_F(ParsingManagerTest, EveryTextAndRewardTheGameAsksForExists) {
    ASSERT_TRUE(ParsingManager::ParsingSet());
    // Text ids start at 0, so at least 68 rows are needed.
    const int highestTextId = 67;
    ASSERT_GT(static_cast<int>(GameInfo::localizationDatas.size()), highestTextId);
    for (const auto& row : GameInfo::localizationDatas) {
        for (const std::string& text : row.localization) {
            EXPECT_FALSE(text.empty()) << "localisation row " << row.num;
        }
    }
    std::vector<std::string> rewards = {"Money", "Money2",  "KickScooter", "Segway",
                                        "Broom", "Unicorn", "BrightData",  "MainPlace"};
    // Adds Mascot1 to Mascot7 and SideCandy1 to SideCandy7, which with the eight names above makes
    // 22 rewards to find.
    for (int stage = 1; stage <= 7; ++stage) {
        rewards.push_back("Mascot" + std::to_string(stage));
        rewards.push_back("SideCandy" + std::to_string(stage));
    }
    for (const std::string& name : rewards) {
        EXPECT_TRUE(GameInfo::RvItemSetting.contains(name)) << name;
    }
    for (const Enums::Stage stage : kStages) {
        const StageSettingData& settings = GameInfo::StageSettingInfo.at(stage);
        EXPECT_FALSE(settings.VisitorNormalSkinData.empty());
        EXPECT_FALSE(settings.VisitorVipSkinData.empty());
    }
    // The tutorial's pads and facilities are looked up in Stage1 alone.
    const StageSettingData& first = GameInfo::StageSettingInfo.at(Enums::Stage::Stage1);
    for (const auto& [order, step] : GameInfo::TutorialData) {
        if (!step.targetTrigger.empty()) {
            EXPECT_NE(first.FindTrigger(step.targetTrigger), nullptr) << step.targetTrigger;
        }
        // A service trigger that names no facility is passed over; one that does must have a row
        // in the stage's facility table.
        if (const auto facility = Enum<FacilityKeys>::Parse(step.serviceTrigger)) {
            EXPECT_TRUE(first.FacilityInfo.count(*facility) != 0) << step.serviceTrigger;
        }
    }
}

// Checks the links between pads first, then plays the stage, so a misspelled needed key is
// reported by name and not just as a chain that stops early.
TEST_F(ParsingManagerTest, EveryStageChainCanBePaidToItsEnd) {
    ASSERT_TRUE(ParsingManager::ParsingSet());
    for (const Enums::Stage stage : kStages) {
        SCOPED_TRACE(Enum<Enums::Stage>::Name(stage));
        const StageSettingData& settings = GameInfo::StageSettingInfo.at(stage);
        std::set<std::string> needed;
        for (const auto& [key, info] : settings.TriggerInfo) {
            for (const std::string& need : info.needkey) {
                EXPECT_NE(settings.FindTrigger(need), nullptr) << key << " needs " << need;
                needed.insert(need);
            }
        }
        for (const auto& [key, info] : settings.TriggerInfo) {
            // A paid pad that no other pad needs would keep its price and come back at the next load.
            EXPECT_TRUE(key == "End" || needed.contains(key)) << key;
            // The part before the first underscore may name a facility: KidsRide01_Unlock gives
            // KidsRide01. A key without an underscore, such as End, is tried whole.
            const std::size_t cut = key.find('_');
            if (const auto facility = Enum<FacilityKeys>::Parse(key.substr(0, cut))) {
                ASSERT_TRUE(settings.FacilityInfo.count(*facility) != 0) << key;
                // A pad for _Lv2 needs a facility with MaxLevel 2 or more, one for _Lv1 at least
                // 1, and any other pad is content with 0.
                const int level = key.ends_with("_Lv2") ? 2 : key.ends_with("_Lv1") ? 1 : 0;
                EXPECT_GE(settings.FacilityInfo.at(*facility).maxLevel, level) << key;
            }
        }
        const std::vector<std::string> paid = PayChain(settings);
        // PayChain pays a pad once at most, so equal sizes mean that every pad of the stage was
        // reached.
        EXPECT_EQ(paid.size(), settings.TriggerInfo.size());
        EXPECT_EQ(paid.back(), "End");
        for (const auto& [area, limit] : settings.AreaInfo) {
            const std::string key = Enum<TALMERIX::Area>::Name(area);
            // Blocking the area leaves just the points that can be earned before it opens. If they
            // fell short of its limit, the player would be stuck there.
            EXPECT_GE(StarPoints(settings, PayChain(settings, key)), limit) << key << " cannot be reached";
        }
    }
}

TEST_F(ParsingManagerTest, LevelsRiseOneAtATimeAndTheLastCanBeReached) {
    ASSERT_TRUE(ParsingManager::ParsingSet());
    for (const Enums::Stage stage : kStages) {
        SCOPED_TRACE(Enum<Enums::Stage>::Name(stage));
        const StageSettingData& settings = GameInfo::StageSettingInfo.at(stage);
        // At least two levels, because the level before the last one is looked up further down.
        ASSERT_GE(settings.MaxLevel, 2);
        int largestExp = 0;
        int totalExp = 0;
        for (const auto& [key, info] : settings.TriggerInfo) {
            largestExp = std::max(largestExp, info.exp);
            totalExp += info.exp;
        }
        int previous = 0;
        for (int level = 1; level <= settings.MaxLevel; ++level) {
            const int threshold = settings.LevelInfo.at(level).MaxStarPoint;
            // Thresholds are running totals, so the gap between two of them is what one level
            // takes. With thresholds of 10 and 30 the gap is 20, and no pad may give more than
            // that; the first gap is measured from 0.
            EXPECT_GE(threshold - previous, largestExp)
                << "one pad could cross two levels at level " << level;
            previous = threshold;
        }
        // The last level is entered when the one before it is full, so the stage's points have to
        // reach that threshold and not the last level's own.
        EXPECT_GE(totalExp, settings.LevelInfo.at(settings.MaxLevel - 1).MaxStarPoint);
        const std::size_t next = static_cast<std::size_t>(stage) + 1;
        // The last stage has none after it, so its reward is not compared with a price.
        if (next < kStages.size()) {
            const StageSettingData& following = GameInfo::StageSettingInfo.at(kStages[next]);
            EXPECT_GE(settings.LevelInfo.at(settings.MaxLevel).RewardMoney,
                      following.FindTrigger(KeyStore::START_TRIGGER_KEY)->cost)
                << "the last reward must open the next stage";
        }
    }
}

// The save correction rebuilds stages from the level rows, so the tables keep the shape it counts on: the
// last level's row is "End", so a finished stage arms only "End"; the stage's areas are the ones a finished
// stage opens, each on a level row after the first whose previous level is complete exactly when every pad
// that does not stand on the area is paid (so the area's own needed pads are paid by then); neither the
// first pad nor an area gives points (the rebuilds count neither); and the first four stages have the level
// counts of the old global star level.
TEST_F(ParsingManagerTest, StageTablesHaveTheShapeTheSaveCorrectionAssumes) {
    ASSERT_TRUE(ParsingManager::ParsingSet());
    // The old finish levels run on across stages, so a stage's level count is the difference from
    // the one before. Starting at 1, finishes of 5 and 9 would mean four levels each.
    int previousFinish = 1;
    for (const auto& [stage, finish] : TALMERIX::DataCorrectionManager::kOldFinishLevels) {
        EXPECT_EQ(GameInfo::StageSettingInfo.at(stage).MaxLevel, finish - previousFinish)
            << Enum<Enums::Stage>::Name(stage);
        previousFinish = finish;
    }
    for (const Enums::Stage stage : kStages) {
        SCOPED_TRACE(Enum<Enums::Stage>::Name(stage));
        const StageSettingData& settings = GameInfo::StageSettingInfo.at(stage);
        EXPECT_EQ(settings.LevelInfo.at(settings.MaxLevel).Triggerkey, "End");
        EXPECT_EQ(settings.FindTrigger(KeyStore::START_TRIGGER_KEY)->exp, 0);
        std::set<TALMERIX::Area> areas;
        for (const auto& [key, info] : settings.TriggerInfo) {
            if (const auto area = Enum<TALMERIX::Area>::Parse(key)) {
                areas.insert(*area);
                EXPECT_EQ(info.exp, 0) << key;
            }
        }
        const std::vector<TALMERIX::Area> finished = TALMERIX::DataCorrectionManager::FinishedAreas(stage);
        // Compared as sets, since the order in which FinishedAreas lists them does not matter
        // here.
        EXPECT_EQ(areas, std::set<TALMERIX::Area>(finished.begin(), finished.end()));
        for (const TALMERIX::Area area : areas) {
            const std::string key = Enum<TALMERIX::Area>::Name(area);
            const auto level = std::find_if(settings.LevelInfo.begin(), settings.LevelInfo.end(),
                                            [&key](const auto& row) { return row.second.Triggerkey == key; });
            // These two must stop the test: the iterator is used right after, and an area on level
            // 1 would have no previous level to look up.
            ASSERT_NE(level, settings.LevelInfo.end()) << key << " has no level row";
            ASSERT_GT(level->first, 1) << key;
            const int opensAt = settings.LevelInfo.at(level->first - 1).MaxStarPoint;
            EXPECT_EQ(settings.AreaInfo.at(area), opensAt) << key;
            // Demands the exact number, where the chain test accepts more: all pads payable
            // without the area must add up to precisely the points at which it opens.
            EXPECT_EQ(StarPoints(settings, PayChain(settings, key)), opensAt) << key;
            for (const std::string& need : settings.FindTrigger(key)->needkey) {
                // Leaving out any one needed pad, and whatever depends on it, must keep the points
                // below the opening value. Reaching that value then proves that all of the area's
                // needs are paid.
                EXPECT_LT(StarPoints(settings, PayChain(settings, need)), opensAt)
                    << key << " before " << need;
            }
        }
    }
}

TEST_F(ParsingManagerTest, FirstStageTutorialArmsOnePadPerPayment) {
    ASSERT_TRUE(ParsingManager::ParsingSet());
    const StageSettingData& first = GameInfo::StageSettingInfo.at(Enums::Stage::Stage1);
    const std::vector<std::string> paid = PayChain(first);
    ASSERT_GE(paid.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(paid.begin(), paid.begin() + 3),
        (std::vector<std::string>{"TicketOffice_Unlock", "KidsRide01_Unlock", "KidsDropTower01_Unlock"}));
    // The director stages one pad per payment until its last step; a second pad armed at once would
    // stay hidden behind a counted step.
    for (std::size_t step = 0; step < 3; ++step) {
        // The payments up to and including this step: one key for step 0, three for step 2.
        const std::set<std::string> paidSoFar(paid.begin(),
                                              paid.begin() + static_cast<std::ptrdiff_t>(step) + 1);
        int armed = 0;
        for (const auto& [key, info] : first.TriggerInfo) {
            const bool needsThis =
                std::find(info.needkey.begin(), info.needkey.end(), paid[step]) != info.needkey.end();
            const bool ready = std::all_of(info.needkey.begin(), info.needkey.end(),
                                           [&](const std::string& need) { return paidSoFar.contains(need); });
            // The same rule as in PayChain, the last missing need was just paid, but counting pads
            // instead of queueing them.
            armed += needsThis && ready ? 1 : 0;
        }
        EXPECT_EQ(armed, 1) << paid[step];
    }
}

TEST_F(ParsingManagerTest, ABrokenTableIsOneErrorNamingTableLineAndColumn) {
    UseACopyOfTheShippedTables();
    const std::filesystem::path broken = TableFolder() / "RVItem.csv";
    std::string text = *Files::ReadAllText(broken);
    text.replace(text.find("\n3,"), 3, "\n2,");
    ASSERT_TRUE(Files::WriteAllText(broken, text));

    platform::testing::LogRecorder log;
    EXPECT_FALSE(ParsingManager::ParsingSet());
    // A failed load is logged once, not once per table or cell.
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages().back().text, "Game table RVItem, line 5, column Id: row id 2 is used twice");

    ASSERT_TRUE(Files::Delete(TableFolder() / "TutorialSetting.csv"));
    EXPECT_FALSE(ParsingManager::ParsingSet());
    // The count goes from 1 to 2, so the second load adds a single error. It names the missing
    // TutorialSetting although RVItem still has its repeated id.
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_NE(log.messages().back().text.find("Game table TutorialSetting: cannot read"), std::string::npos);
}

// Blank lines after the last row end the table (an editor's trailing line feeds); the same table then
// loads as it does without them.
TEST_F(ParsingManagerTest, BlankLinesAfterTheLastRowEndTheTable) {
    UseACopyOfTheShippedTables();
    const std::filesystem::path table = TableFolder() / "RVItem.csv";
    // The file already ends in a line feed, so this adds three blank lines: an empty one, one with
    // a space and a carriage return, and another empty one.
    ASSERT_TRUE(Files::WriteAllText(table, *Files::ReadAllText(table) + "\n \r\n\n"));

    platform::testing::LogRecorder log;
    EXPECT_TRUE(ParsingManager::ParsingSet());
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
}

}  // namespace
