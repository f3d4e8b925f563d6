#include "framework/analytics/Session/SessionTimeTracker.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Session/SessionFileManager.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/text/Guid.h"
#include "platform/runtime/time/Clock.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PinnedClock.h"

namespace {

using Orrivane::Analytics::Session::SessionFileManager;
using Orrivane::Analytics::Session::SessionTimeTracker;
using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using platform::testing::LogRecorder;

// The tracker on a pinned clock; it goes with the test's engine, so every test starts without one.
class SessionTimeTrackerTest : public testing_support::PinnedClock<testing_support::EngineFixture> {
protected:
    // Writes a record of a device played before.
    void WriteRecord(const std::string& currentDate, const std::string& todayPlayTime) {
        const nlohmann::ordered_json record = {{"sessionStartTime", "2024-05-01T08:00:00.0000000Z"},
                                               {"elapsedTime", "00:05:00"},
                                               {"sessionCount", 3},
                                               {"sessionId", kId},
                                               {"todayPlayTime", todayPlayTime},
                                               {"totalPlayTime", "01:00:00"},
                                               {"userTotalPlayTime", "01:00:00"},
                                               {"currentDate", currentDate},
                                               {"lastSessionEndTime", "2024-05-01T08:05:00.0000000Z"}};
        ASSERT_TRUE(platform::Files::WriteAllText(SessionFileManager::FilePath(), record.dump(4)));
    }
    // Waits (in real time, the counting thread's time) until the tracker has counted `seconds` in all.
    static void WaitForTotal(double seconds) {
        for (int i = 0; i < 300 && SessionTimeTracker::GetTotalPlayTimeSeconds() < seconds; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GE(SessionTimeTracker::GetTotalPlayTimeSeconds(), seconds) << "the first tick never came";
    }
    // The stored record, once the tracker has quit.
    static nlohmann::json QuitAndRead() {
        SessionTimeTracker::Quit();
        return nlohmann::json::parse(platform::Files::ReadAllText(SessionFileManager::FilePath()).value());
    }

    static constexpr const char* kId = "0f8fad5b-d9cb-469f-a165-70867728950e";
};

TEST_F(SessionTimeTrackerTest, ReadersFailAndCommandsWaitBeforeInitialize) {
    SessionTimeTracker::Pause();
    SessionTimeTracker::Quit();
    const std::function<void()> readers[] = {
        [] { SessionTimeTracker::GetSessionCount(); },
        [] { SessionTimeTracker::GetTotalPlayTimeSeconds(); },
        [] { SessionTimeTracker::GetUserTotalPlayTimeSeconds(); },
        [] { SessionTimeTracker::GetTodayPlayTimeSeconds(); },
        [] { SessionTimeTracker::GetElapsedTimeSeconds(); },
        [] { SessionTimeTracker::GetSessionStartTimeDateTime(); },
    };
    for (const auto& read : readers) {
        try {
            read();
            ADD_FAILURE() << "a reader answered before Initialize";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "SessionTimeTracker instance has not been initialized.");
        }
    }
    EXPECT_FALSE(platform::Files::Exists(SessionFileManager::FilePath()));
}

// A first start: the first tick writes the first second of the first session.
TEST_F(SessionTimeTrackerTest, AFirstStartCountsTheFirstSecondOfTheFirstSession) {
    SessionTimeTracker::Initialize();
    SessionTimeTracker::Initialize();
    WaitForTotal(1);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    Clock::Advance(TimeSpan(0, 0, 0, 30));
    const nlohmann::json stored = QuitAndRead();
    EXPECT_EQ(stored["sessionCount"], 1);
    EXPECT_EQ(stored["elapsedTime"], "00:00:01");
    EXPECT_EQ(stored["todayPlayTime"], "00:00:01");
    EXPECT_EQ(stored["totalPlayTime"], "00:00:01");
    EXPECT_EQ(stored["userTotalPlayTime"], "00:00:01");
    EXPECT_EQ(stored["currentDate"], "2024-05-01");
    EXPECT_TRUE(platform::Guid::Parse(stored["sessionId"].get<std::string>()).has_value());
    EXPECT_EQ(stored["sessionStartTime"], "2024-05-01T12:00:00.0000000Z");
    EXPECT_EQ(stored["lastSessionEndTime"], "2024-05-01T12:00:30.0000000Z");
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
}

// A restart on the same UTC date is the next session: today's time and the totals go on, the session
// length starts again and the identifier stays.
TEST_F(SessionTimeTrackerTest, ARestartOnTheSameDateIsTheNextSession) {
    WriteRecord("2024-05-01", "00:10:00");
    SessionTimeTracker::Initialize();
    WaitForTotal(3601);
    const nlohmann::json stored = QuitAndRead();
    EXPECT_EQ(stored["sessionCount"], 4);
    EXPECT_EQ(stored["elapsedTime"], "00:00:01");
    EXPECT_EQ(stored["todayPlayTime"], "00:10:01");
    EXPECT_EQ(stored["totalPlayTime"], "01:00:01");
    EXPECT_EQ(stored["sessionId"], kId);
}

// East of UTC, between local and UTC midnight: the start compares the UTC date and resets the day's
// count, then the first tick compares the local date and resets today's time again.
TEST_F(SessionTimeTrackerTest, EastOfUtcTheStartAndTheTickEachTakeTheirOwnDate) {
    Clock::PinLocalOffset(TimeSpan(0, 9, 0, 0));
    Clock::PinUtcTicks(DateTime(2024, 5, 1, 16, 0, 0, 0, DateTimeKind::Utc).Ticks());
    WriteRecord("2024-05-02", "00:10:00");
    SessionTimeTracker::Initialize();
    WaitForTotal(3601);
    const nlohmann::json stored = QuitAndRead();
    EXPECT_EQ(stored["sessionCount"], 1);
    EXPECT_EQ(stored["currentDate"], "2024-05-02");
    EXPECT_EQ(stored["todayPlayTime"], "00:00:01");
    EXPECT_EQ(stored["totalPlayTime"], "01:00:01");
}

TEST_F(SessionTimeTrackerTest, AFileThatIsNoRecordStartsANewOne) {
    ASSERT_TRUE(platform::Files::WriteAllText(SessionFileManager::FilePath(), "[1, 2"));
    LogRecorder log;
    SessionTimeTracker::Initialize();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text.rfind("Failed to load session data: ", 0), 0u);
    // The damaged bytes are kept aside, not written over by the new record.
    EXPECT_EQ(platform::Files::ReadAllText(SessionFileManager::FilePath().string() + ".corrupt"), "[1, 2");
}

// An unreadable play time counts on from zero and is logged; the rest of the record is kept.
TEST_F(SessionTimeTrackerTest, AnUnreadablePlayTimeCountsOnFromZero) {
    WriteRecord("2024-05-01", "soon");
    LogRecorder log;
    SessionTimeTracker::Initialize();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 4);
    EXPECT_GE(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3600.0);
    EXPECT_LE(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1.0);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
