#include "game/data/funnel/FunnelEvent.h"

#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Session/SessionFileManager.h"
#include "game/data/boot/DataManager.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/framework/analytics/OwnApplication.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PinnedClock.h"

namespace {

using TALMERIX::DB::DataManager;
using testing::ElementsAre;

// One custom event as the app-analytics service received it: its name and its one parameter.
struct SentEvent {
    std::string name;
    nlohmann::json parameter;
    bool operator==(const SentEvent&) const = default;
};

class FunnelEventTest : public testing_support::PinnedClock<testing_support::AppFixture> {
protected:
    void SetUp() override {
        PinnedClock::SetUp();
        testing_support::MakeTheBuildsOwnApplication();
        started_ = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        DataManager::user = TALMERIX::DB::User{};
        Orrivane::Core::App::IsInitedFirebase = false;
        PinnedClock::TearDown();
    }

    // The design events that reached the game-analytics journal, in order.
    static std::vector<std::string> DesignEvents() {
        std::vector<std::string> events;
        for (const auto& entry : platform::Journal::EntriesFor("GameAnalytics")) {
            if (entry["call"] == "NewDesignEvent") {
                events.push_back(entry["details"]["eventId"].get<std::string>());
            }
        }
        return events;
    }
    // The custom events that reached the app-analytics journal, in order.
    static std::vector<SentEvent> CustomEvents() {
        std::vector<SentEvent> events;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            if (entry["call"] == "LogEvent" && entry["details"]["name"] != "level_start") {
                EXPECT_EQ(entry["details"]["parameters"].size(), 1u);
                events.push_back({entry["details"]["name"], entry["details"]["parameters"][0]});
            }
        }
        return events;
    }
    // The parameter names of `events`, each checked to come with the event `name`.
    static std::vector<std::string> ParametersOf(const std::vector<SentEvent>& events,
                                                 const std::string& name) {
        std::vector<std::string> names;
        for (const SentEvent& event : events) {
            EXPECT_EQ(event.name, name);
            names.push_back(event.parameter.begin().key());
        }
        return names;
    }
    // The figures of the session and installation records on the first start of this installation, from
    // the events after `first`; the play time is whatever the counting thread has counted so far in whole
    // seconds (the second under way counts), so never more than this test's real time and one second.
    void ExpectFirstStartFigures(const std::vector<SentEvent>& events, std::size_t first) const {
        const double ranFor =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        ASSERT_GE(events.size(), first + 4);
        EXPECT_EQ(events[first].parameter["cohort"], 0);
        EXPECT_EQ(events[first + 1].parameter["cohort_play"], 0);
        EXPECT_TRUE(events[first + 2].parameter["TotalPlayTime"].is_number_float());
        EXPECT_GE(events[first + 2].parameter["TotalPlayTime"].get<double>(), 0.0);
        EXPECT_LE(events[first + 2].parameter["TotalPlayTime"].get<double>(), ranFor + 1.0);
        EXPECT_EQ(events[first + 3].parameter["sessioncount"], 1);
    }

private:
    std::chrono::steady_clock::time_point started_;
};

TEST_F(FunnelEventTest, FirstOpenGoesOutOncePerInstallation) {
    StartUp();
    FunnelEvent::FirstOpen();
    FunnelEvent::FirstOpen();
    platform::PlayerPrefs::Load();
    FunnelEvent::FirstOpen();
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Tutorial:firstopen:Open"});
}

TEST_F(FunnelEventTest, EachStepClosesThePreviousOneAcrossStarts) {
    StartUp();
    DataManager::user.SelectedStage = Enums::Stage::Stage3;
    FunnelEvent::EventLogAdd("Area01_Unlock");
    platform::PlayerPrefs::Load();
    FunnelEvent::EventLogAdd("TicketOffice_Unlock");
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Tutorial:00_Stage3_Area01_Unlock:Start",
                                                        "Tutorial:00_Stage3_Area01_Unlock:End",
                                                        "Tutorial:00_Stage3_TicketOffice_Unlock:Start"}));
    EXPECT_EQ(platform::PlayerPrefs::GetString(FunnelEvent::FunnelKey), "00_Stage3_TicketOffice_Unlock");
}

TEST_F(FunnelEventTest, CustomEventCarriesItsOneParameter) {
    StartUp();
    FunnelEvent::Send("appstart", "stagemaxlv", 2);
    FunnelEvent::Send("appstart", "TotalPlayTime", 12.5);
    EXPECT_THAT(CustomEvents(), ElementsAre(SentEvent{"appstart", {{"stagemaxlv", 2}}},
                                            SentEvent{"appstart", {{"TotalPlayTime", 12.5}}}));
}

// A player whose furthest stage is Stage2 opens the game: seven one-parameter events in the table's order.
TEST_F(FunnelEventTest, AppstartReportsSevenFiguresInOrder) {
    StartUp();
    DataManager::user.progressStage = Enums::Stage::Stage2;
    FunnelEvent::CustomEventSend(CustomEvents::appstart);
    const std::vector<SentEvent> sent = CustomEvents();
    EXPECT_THAT(ParametersOf(sent, "appstart"),
                ElementsAre("stagemaxlv", "cohort", "cohort_play", "TotalPlayTime", "sessioncount",
                            "rv_count", "is_count"));
    EXPECT_EQ(sent[0].parameter["stagemaxlv"], 2);
    ExpectFirstStartFigures(sent, 1);
    EXPECT_EQ(sent[5].parameter["rv_count"], 0);
    EXPECT_EQ(sent[6].parameter["is_count"], 0);
}

TEST_F(FunnelEventTest, StageOpenReportsTheStageLevelAndFourFigures) {
    StartUp();
    DataManager::user.SelectedStage = Enums::Stage::Stage2;
    DataManager::user.stageStarData[Enums::Stage::Stage2].StarLevel = 3;
    FunnelEvent::CustomEventSend(CustomEvents::stage_open);
    const std::vector<SentEvent> sent = CustomEvents();
    EXPECT_THAT(ParametersOf(sent, "stage_open"),
                ElementsAre("stagelv", "cohort", "cohort_play", "TotalPlayTime", "sessioncount"));
    EXPECT_EQ(sent[0].parameter["stagelv"], 3);
    ExpectFirstStartFigures(sent, 1);
}

TEST_F(FunnelEventTest, SnsRewardSendsNothing) {
    StartUp();
    FunnelEvent::CustomEventSend(CustomEvents::sns_reward);
    engine().RunFrames(2);
    EXPECT_TRUE(CustomEvents().empty());
}

// The data boot reports before the application is initialised: the reports wait and arrive after it in
// the order made, with the game's figures of the moment of the call and the session's of the moment they
// go out (this device has played three sessions today before).
TEST_F(FunnelEventTest, ReportsMadeBeforeInitialisationArriveAfterItInOrder) {
    ASSERT_TRUE(platform::Files::WriteAllText(
        Orrivane::Analytics::Session::SessionFileManager::FilePath(),
        R"({"sessionCount": 3, "currentDate": "2024-05-01", "totalPlayTime": "00:02:00"})"));
    DataManager::user.progressStage = Enums::Stage::Stage2;
    FunnelEvent::FirstOpen();
    FunnelEvent::CustomEventSend(CustomEvents::appstart);
    DataManager::user.progressStage = Enums::Stage::Stage3;
    engine().RunFrames(2);
    EXPECT_TRUE(DesignEvents().empty());
    EXPECT_TRUE(CustomEvents().empty());

    StartUp();
    engine().RunFrames(1);
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Tutorial:firstopen:Open"});
    const std::vector<SentEvent> sent = CustomEvents();
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0], (SentEvent{"appstart", {{"stagemaxlv", 2}}}));
    EXPECT_EQ(sent[4], (SentEvent{"appstart", {{"sessioncount", 4}}}));
    EXPECT_GE(sent[3].parameter["TotalPlayTime"].get<double>(), 120.0);
}

}  // namespace
