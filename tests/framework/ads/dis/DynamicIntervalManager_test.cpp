/*
 * Runs the day schedule by itself, without the manager or any ads. Init reads the day file and the
 * remote group and picks today's rows; StartUpdate runs the timer, which raises IsIntervalOver and
 * then waits until MoveNextInterval lets it save the count and begin the next interval. All of
 * this state is static, so tests that call Init repeatedly clear IsInited first. Run moves game
 * time, while the date comes from the pinned wall clock and changes only through Clock::Advance.
 */
#include "framework/ads/dis/DynamicIntervalManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/ads/dis/DISFixture.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {
namespace {

using platform::testing::LogRecorder;

using DynamicIntervalManagerTest = testing_support::DISFixture;

// The end of the interval alone writes nothing; the file appears once MoveNextInterval has let the
// loop go on. TotalCount is the place of the running interval, one more than the completed count:
// with nv at 1 it is 2.
TEST_F(DynamicIntervalManagerTest, AFirstStartIsDayOneAndWritesTheFileAfterTheFirstInterval) {
    ASSERT_TRUE(DynamicIntervalManager::Init(false));
    EXPECT_EQ(DynamicIntervalManager::Days, 1);
    EXPECT_EQ(DynamicIntervalManager::Progress, 0);
    DynamicIntervalManager::StartUpdate();
    Run(179.5);
    EXPECT_FALSE(DynamicIntervalManager::IsIntervalOver);
    Run(1.0);
    ASSERT_TRUE(DynamicIntervalManager::IsIntervalOver);
    EXPECT_TRUE(DayFile().is_null()) << "nothing is written before an interval completes";
    EXPECT_EQ(DynamicIntervalManager::CurrentIntervalData->Interval, 180.0f);

    DynamicIntervalManager::MoveNextInterval();
    Run(0.5);
    EXPECT_FALSE(DynamicIntervalManager::IsIntervalOver);
    EXPECT_EQ(DayFile(), nlohmann::json({{"ld", "2024/05/01 00:00:00"}, {"ds", "1"}, {"nv", "1"}}));
    EXPECT_EQ(DynamicIntervalManager::CurrentIntervalData->TotalCount, 2);
}

// stored is the raw text of the day file; its ds comes back as Days and its nv as Progress when
// the date is today's.
struct DayFileCase {
    const char* name;
    const char* stored;
    int days;
    int progress;
    const char* logged;
};

// A date other than today's adds one day and resets the count, however far away and in whichever
// direction: 2024/04/28 and 2024/05/03 both turn ds 2 into day 3. Without a usable date the stored
// ds is ignored and play starts again at day 1. Today's date without ds gives 0 days, which still
// has to find the first day's rows.
TEST_F(DynamicIntervalManagerTest, TheDayFileCountsOneDayPerDayOfPlay) {
    const std::vector<DayFileCase> cases = {
        {"same day", R"({"ld":"2024/05/01 00:00:00", "ds":"2", "nv":"4"})", 2, 4, "Logged in again today."},
        {"three days away", R"({"ld":"2024/04/28 00:00:00", "ds":"2", "nv":"4"})", 3, 0, "A day has passed."},
        {"clock set back", R"({"ld":"2024/05/03 00:00:00", "ds":"2", "nv":"4"})", 3, 0, "A day has passed."},
        {"no last date", R"({"ds":"5", "nv":"3"})", 1, 0, "The last date is not saved."},
        {"corrupt", "{\"ld\":\"2024/05/01", 1, 0, "The saved file is corrupted."},
        {"today without days", R"({"ld":"2024/05/01 00:00:00"})", 0, 0, "Logged in again today."},
    };
    for (const DayFileCase& c : cases) {
        WriteDayFile(c.stored);
        // Each case stands for a new start, so the flag is cleared for Init to read the file just
        // written.
        DynamicIntervalManager::IsInited = false;
        LogRecorder log;
        ASSERT_TRUE(DynamicIntervalManager::Init(false)) << c.name;
        EXPECT_EQ(DynamicIntervalManager::Days, c.days) << c.name;
        EXPECT_EQ(DynamicIntervalManager::Progress, c.progress) << c.name;
        EXPECT_EQ(DynamicIntervalManager::LastDate, platform::DateTime(2024, 5, 1)) << c.name;
        EXPECT_TRUE(Logged(log, c.logged)) << c.name;
        // "today without days" must not index before the first day.
        EXPECT_EQ(DynamicIntervalManager::TodayData()->GetIntervalData(1).Day, c.days <= 1 ? 1 : c.days)
            << c.name;
    }
}

// Unlike a first start, which writes nothing until an interval completes, a change of day is saved
// during Init. A restart before the first interval ends therefore finds today's date and does not
// count the day twice.
TEST_F(DynamicIntervalManagerTest, ANewDayIsWrittenAtLoadWithTodayAndTheCountsReset) {
    WriteDayFile(R"({"ld":"2024/04/28 00:00:00", "ds":"2", "nv":"4"})");
    ASSERT_TRUE(DynamicIntervalManager::Init(false));
    EXPECT_EQ(DayFile(), nlohmann::json({{"ld", "2024/05/01 00:00:00"}, {"ds", "3"}, {"nv", "0"}}));
}

struct GroupCase {
    const char* value;
    int group;
    bool warned;
};

// An empty value, text that is not a number and 0 all end at group 1 with the warning. The group
// of the first interval is checked as well, to show that the id really selects the rows.
TEST_F(DynamicIntervalManagerTest, TheGroupComesFromTheRemoteConfigurationWithGroupOneAsDefault) {
    const std::vector<GroupCase> cases = {{"2", 2, false}, {"", 1, true}, {"x", 1, true}, {"0", 1, true}};
    for (const GroupCase& c : cases) {
        Remote({{"DISWP_G_ID", c.value}, {"DISWP_P_A", "1"}});
        DynamicIntervalManager::IsInited = false;
        LogRecorder log;
        ASSERT_TRUE(DynamicIntervalManager::Init(false));
        EXPECT_EQ(DynamicIntervalManager::GroupId, c.group) << c.value;
        EXPECT_EQ(Logged(log,
                         "The group ID could not be found in the RemoteConfig sheet. Using the default "
                         "group ID 1."),
                  c.warned)
            << c.value;
        EXPECT_EQ(DynamicIntervalManager::TodayData()->GetIntervalData(1).Group, c.group) << c.value;
    }
}

// Group 5 stands before group 3 in the list, so an interval of 55 shows that the fallback goes by
// list order and not by the lowest id, which would give 33.
TEST_F(DynamicIntervalManagerTest, AnUnknownGroupUsesTheFirstGroupInSheetOrder) {
    ASSERT_TRUE(DynamicIntervalManager::Init(false));
    std::vector<Statics::DISWPData> rows(2);
    rows[0].group = 5;
    rows[0].day = 1;
    rows[0].count = 1;
    rows[0].interval = 55;
    rows[1].group = 3;
    rows[1].day = 1;
    rows[1].count = 1;
    rows[1].interval = 33;
    ASSERT_TRUE(DynamicIntervalManager::CollectStaticsData({&rows[0], &rows[1]}));
    // Set after Init, which would otherwise replace it with the configured group.
    DynamicIntervalManager::GroupId = 9;
    LogRecorder log;
    ASSERT_TRUE(DynamicIntervalManager::LoadTodayData());
    EXPECT_EQ(DynamicIntervalManager::TodayData()->GetIntervalData(1).Interval, 55.0f);
    EXPECT_TRUE(Logged(log, "Using the first group instead. groupId: 9"));

    // A list with nothing but a null row leaves no group at all, so there is nothing to fall back
    // on and loading fails too.
    EXPECT_FALSE(DynamicIntervalManager::CollectStaticsData({nullptr}));
    EXPECT_FALSE(DynamicIntervalManager::LoadTodayData());
}

// A reset 40 s into a 120 second interval moves its end from 120 to 160 s.
TEST_F(DynamicIntervalManagerTest, AResetDuringTheIntervalEndsItItsLengthAfterTheReset) {
    ASSERT_TRUE(DynamicIntervalManager::Init(false));
    TodayRuns(120, 0, 0);
    DynamicIntervalManager::StartUpdate();
    Run(40.0);
    // Running game time does not move the pinned wall clock, so it is advanced by the same 40 s to
    // keep the two in step.
    platform::Clock::Advance(platform::TimeSpan::FromSeconds(40));
    DynamicIntervalManager::ResetInterval();
    Run(119.5);
    EXPECT_FALSE(DynamicIntervalManager::IsIntervalOver) << "159.5 s after the start";
    Run(1.0);
    EXPECT_TRUE(DynamicIntervalManager::IsIntervalOver) << "160.5 s after the start";

    // A reset while the loop waits for interaction leaves the next interval alone.
    platform::Clock::Advance(platform::TimeSpan::FromSeconds(30));
    // The next interval must last its plain 120 s; any extension left over from this reset would
    // outlast the 120.5 s run below.
    DynamicIntervalManager::ResetInterval();
    DynamicIntervalManager::MoveNextInterval();
    Run(120.5);
    EXPECT_TRUE(DynamicIntervalManager::IsIntervalOver);
}

// The completed interval is saved before the date is looked at, so it counts for the day on which
// it ran. Only then do Days go to 2 and the count to 0, and the new day's first interval begins;
// its own entry is not in the file yet.
TEST_F(DynamicIntervalManagerTest, ADayThatBeginsWhileRunningCountsOnAfterTheInterval) {
    ASSERT_TRUE(DynamicIntervalManager::Init(false));
    DynamicIntervalManager::StartUpdate();
    Run(180.5);
    ASSERT_TRUE(DynamicIntervalManager::IsIntervalOver);
    platform::Clock::Advance(platform::TimeSpan::FromDays(1));
    DynamicIntervalManager::MoveNextInterval();
    Run(0.5);
    EXPECT_EQ(DynamicIntervalManager::Days, 2);
    EXPECT_EQ(DynamicIntervalManager::Progress, 0);
    EXPECT_EQ(DynamicIntervalManager::CurrentIntervalData->Day, 2);
    EXPECT_EQ(DynamicIntervalManager::CurrentIntervalData->TotalCount, 1);
    // The file holds the interval that completed on the first day.
    EXPECT_EQ(DayFile(), nlohmann::json({{"ld", "2024/05/01 00:00:00"}, {"ds", "1"}, {"nv", "1"}}));
}

// Passing true to Init switches the on-screen log on. After 10.1 s the line shows 180 - 10 = 170
// seconds. The countdown must not stretch the interval: it is still running at 179.6 s and over at
// 180.6. The two line keys differ in their separator, DI-INFO and DI_WAIT, and have to match
// exactly.
TEST_F(DynamicIntervalManagerTest, WithTheScreenLogTheTimerCountsDownOnItsLines) {
    ASSERT_TRUE(DynamicIntervalManager::Init(true));
    Util::ScreenLogPrinter& screen = Util::ScreenLogPrinter::Instance();
    EXPECT_TRUE(screen.UseDebugLogScreen());
    DynamicIntervalManager::StartUpdate();
    Run(10.1);
    EXPECT_EQ(screen.GetPrinterHandler("DI-INFO").Log(), "grp: 1,  day: 1,  cnt: 1,  prs: 0");
    EXPECT_EQ(screen.GetPrinterHandler("DI_WAIT").Log(), "Waiting interval. 170 seconds");
    Run(169.5);
    EXPECT_FALSE(DynamicIntervalManager::IsIntervalOver);
    Run(1.0);
    EXPECT_TRUE(DynamicIntervalManager::IsIntervalOver);
    EXPECT_EQ(screen.GetPrinterHandler("DI_WAIT").Log(), "Waiting interaction");
}

// Paused is set by hand so that both flags are up before the stop. MoveNextInterval afterwards
// must not start the timer again; that takes StartUpdate.
TEST_F(DynamicIntervalManagerTest, StopEndsTheTimerAndClearsItsFlags) {
    ASSERT_TRUE(DynamicIntervalManager::Init(false));
    DynamicIntervalManager::StartUpdate();
    Run(180.5);
    ASSERT_TRUE(DynamicIntervalManager::IsIntervalOver);
    DynamicIntervalManager::Paused = true;
    DynamicIntervalManager::StopUpdate();
    EXPECT_FALSE(DynamicIntervalManager::IsOnUpdating());
    EXPECT_FALSE(DynamicIntervalManager::IsIntervalOver);
    EXPECT_FALSE(DynamicIntervalManager::Paused);
    DynamicIntervalManager::MoveNextInterval();
    EXPECT_FALSE(DynamicIntervalManager::IsOnUpdating()) << "nothing to move on from";
}

}  // namespace
}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
