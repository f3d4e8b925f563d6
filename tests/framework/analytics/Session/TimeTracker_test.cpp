/*
 * Calls the play-time tracker's tick by hand on a pinned clock, so that no thread or real second
 * is involved. The tracker works on the test's own record under the test's mutex, and the checks
 * read that record straight after each tick. Together the tests separate what a tick does by
 * count, one second each, from what it decides by the clock, a new session or a new day.
 */
#include "framework/analytics/Session/TimeTracker.h"

#include <mutex>

#include <gtest/gtest.h>

#include "framework/analytics/Session/SessionFileManager.h"
#include "platform/runtime/time/Clock.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Analytics::Session::SessionData;
using Orrivane::Analytics::Session::SessionFileManager;
using Orrivane::Analytics::Session::TimeTracker;
using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// The counting thread's ticks, driven one at a time on a pinned clock: a record in its third session,
// ten minutes into today's play, as the tracker's creation leaves it.
class TimeTrackerTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Clock::Reset();
        CoreTest::TearDown();
    }
    // Pins the clock at noon UTC and puts the record back.
    void Reset() {
        // A zero offset makes local and UTC dates agree; the midnight test pins its own offset
        // afterwards.
        Clock::PinLocalOffset(TimeSpan());
        Clock::PinUtcTicks(DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks());
        data_ = SessionData::New();
        data_.sessionCount = 3;
        data_.set_TodayPlayTimeSpan(TimeSpan(0, 0, 10, 0));
        data_.set_TotalPlayTimeSpan(TimeSpan(0, 2, 0, 0));
        data_.set_UserTotalPlayTimeSpan(TimeSpan(0, 2, 0, 0));
    }

    SessionData data_;
    std::mutex mutex_;
};

TEST_F(TimeTrackerTest, EachTickCountsOneSecondAndRewritesTheFile) {
    TimeTracker tracker(data_, mutex_);
    tracker.Tick();
    // Three seconds pass on the clock but the second tick still adds one, so the elapsed time ends
    // at 2 s, not 4 s.
    Clock::Advance(TimeSpan(0, 0, 0, 3));
    tracker.Tick();
    EXPECT_EQ(data_.sessionCount, 3);
    EXPECT_EQ(data_.elapsedTime, "00:00:02");
    EXPECT_EQ(data_.todayPlayTime, "00:10:02");
    EXPECT_EQ(data_.totalPlayTime, "02:00:02");
    EXPECT_EQ(data_.userTotalPlayTime, "02:00:02");
    const auto stored = SessionFileManager::LoadSessionData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->ToJson(), data_.ToJson());
}

// A gap of more than five minutes between counted ticks, either way on the clock, opens a new session;
// the time away is not counted.
TEST_F(TimeTrackerTest, AGapOfMoreThanFiveMinutesOpensANewSession) {
    // Exactly five minutes still belongs to the old session. At six, the elapsed time restarts and
    // the tick that noticed the gap counts as its first second, hence 1 s, while today's time goes
    // from 10:00 to 10:02 in each case.
    const struct {
        TimeSpan gap;
        int sessions;
        const char* elapsed;
    } cases[] = {
        {TimeSpan(0, 0, 4, 0), 3, "00:00:02"},
        {TimeSpan(0, 0, 5, 0), 3, "00:00:02"},
        {TimeSpan(0, 0, 6, 0), 4, "00:00:01"},
        {-TimeSpan(0, 0, 6, 0), 4, "00:00:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap.ToString());
        Reset();
        TimeTracker tracker(data_, mutex_);
        tracker.Tick();
        Clock::Advance(c.gap);
        tracker.Tick();
        EXPECT_EQ(data_.sessionCount, c.sessions);
        EXPECT_EQ(data_.elapsedTime, c.elapsed);
        EXPECT_EQ(data_.todayPlayTime, "00:10:02");
        if (c.sessions == 4) {
            // Exact equality works because the pinned clock has not moved since the tick.
            EXPECT_EQ(data_.SessionStartTimeDateTime(), DateTime::Now());
        }
    }
}

TEST_F(TimeTrackerTest, APausedTickCountsNothing) {
    TimeTracker tracker(data_, mutex_);
    tracker.SetPaused(true);
    tracker.Tick();
    EXPECT_EQ(data_.todayPlayTime, "00:10:00");
    // A paused tick writes no file either.
    EXPECT_FALSE(SessionFileManager::LoadSessionData().has_value());
    tracker.SetPaused(false);
    tracker.Tick();
    EXPECT_EQ(data_.todayPlayTime, "00:10:01");
}

TEST_F(TimeTrackerTest, LocalMidnightStartsANewDayButNotANewSession) {
    Clock::PinLocalOffset(TimeSpan(0, 9, 0, 0));
    // With the nine-hour offset this is 23:59:59 local time on 1 May; one second later the local
    // date is 2 May while the UTC date is still 1 May.
    Clock::PinUtcTicks(DateTime(2024, 5, 1, 14, 59, 59, 0, DateTimeKind::Utc).Ticks());
    data_.currentDate = "2024-05-01";
    TimeTracker tracker(data_, mutex_);
    tracker.Tick();
    Clock::Advance(TimeSpan(0, 0, 0, 1));
    tracker.Tick();
    EXPECT_EQ(data_.currentDate, "2024-05-02");
    // The first tick made it 10:01; the second cleared it for the new day and then counted its own
    // second.
    EXPECT_EQ(data_.todayPlayTime, "00:00:01");
    EXPECT_EQ(data_.sessionCount, 3);
    EXPECT_EQ(data_.totalPlayTime, "02:00:02");
}

TEST_F(TimeTrackerTest, ADayOfPlayReadsAsOneDay) {
    // One second short of 24 hours, so the tick carries into the day part of the text.
    data_.set_TotalPlayTimeSpan(TimeSpan(0, 23, 59, 59));
    TimeTracker tracker(data_, mutex_);
    tracker.Tick();
    EXPECT_EQ(data_.totalPlayTime, "1.00:00:00");
}

}  // namespace
