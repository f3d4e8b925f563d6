/*
 * Calls the static AnalyticsHelper and reads the platform journal back to see what each analytics
 * service received. A stage start fans out to several services and leaves a mark in PlayerPrefs,
 * so a repeated start of the same stage is silent. Funnel steps carry no such mark and go out on
 * each call. No test here runs a frame, so the fixture has to put the application in its
 * initialised state before the first call.
 */
#include "framework/analytics/AnalyticsHelper.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/framework/analytics/JournalDetails.h"
#include "tests/framework/analytics/OwnApplication.h"
#include "tests/support/AppFixture.h"

namespace {

using Orrivane::LaunchOps::Analytics::AnalyticsHelper;
using testing::ElementsAre;
using testing_support::JournalDetails;

class AnalyticsHelperTest : public testing_support::AppFixture {
protected:
    // The base set-up comes first because the later steps work on the application it provides.
    // With the application marked initialised, reports go out during the call instead of waiting
    // for a later frame.
    void SetUp() override {
        AppFixture::SetUp();
        HoldStartUp();
        app()._isInitialized = true;
        // The services' handlers are added only for the build's own application; under another id
        // the journal would stay without these events.
        testing_support::MakeTheBuildsOwnApplication();
        Orrivane::Core::App::IsInitedFirebase = true;
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so it is put back here to keep later tests
        // from starting with a ready back end.
        Orrivane::Core::App::IsInitedFirebase = false;
        AppFixture::TearDown();
    }
    static std::vector<std::string> DesignEvents() {
        std::vector<std::string> events;
        for (const auto& details : JournalDetails("GameAnalytics", "NewDesignEvent")) {
            events.push_back(details["eventId"].get<std::string>());
        }
        return events;
    }
    // The stage ids of the "level_start" events the app-analytics service received, in order.
    static std::vector<std::string> LevelStarts() {
        std::vector<std::string> stages;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            if (entry["call"] == "LogEvent" && entry["details"]["name"] == "level_start") {
                // Reads the first parameter only, so the event has to carry its stage id in front.
                stages.push_back(entry["details"]["parameters"][0]["stage_id"].get<std::string>());
            }
        }
        return stages;
    }
};

TEST_F(AnalyticsHelperTest, EachStageStartsOncePerInstallation) {
    AnalyticsHelper::StartStage(0);
    AnalyticsHelper::StartStage(0);
    // Loading the preferences again stands for a new run: the third start of stage 0 must be
    // stopped by the stored mark, not by something remembered in memory.
    platform::PlayerPrefs::Load();
    AnalyticsHelper::StartStage(0);
    AnalyticsHelper::StartStage(12);
    EXPECT_THAT(LevelStarts(), ElementsAre("stage_000", "stage_012"));
    // The key holds the plain number, while the event pads it to three digits: stage 12 gives
    // "ah_ss_12" and "stage_012".
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ah_ss_0"), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("ah_ss_12"), 1);
}

}  // namespace

namespace {

// The first stage reaches every service as stage 1: the app-analytics "stage_001", a game-analytics and a
// live-ops progression, and the auto-funnel's first-open step.
TEST_F(AnalyticsHelperTest, TheFirstStageReachesEveryServiceAsTheFirstOpenStep) {
    AnalyticsHelper::StartStage(1);
    EXPECT_THAT(LevelStarts(), ElementsAre("stage_001"));
    // An ASSERT, so that a missing event ends the test before element 0 is read.
    ASSERT_EQ(JournalDetails("GameAnalytics", "NewProgressionEvent").size(), 1u);
    EXPECT_EQ(JournalDetails("GameAnalytics", "NewProgressionEvent")[0]["parts"],
              nlohmann::json({"stage_1"}));
    EXPECT_EQ(JournalDetails("LiveOps", "NewProgressionEvent").size(), 1u);
    EXPECT_THAT(DesignEvents(), ElementsAre("Tutorial:FirstOpen:Start"));
}

// Past the auto-funnel's last stage (5) a stage sends no funnel step; the other services still hear of it.
TEST_F(AnalyticsHelperTest, AStagePastTheLastFunnelStageSendsNoFunnelStep) {
    AnalyticsHelper::StartStage(6);
    EXPECT_THAT(LevelStarts(), ElementsAre("stage_006"));
    EXPECT_EQ(JournalDetails("GameAnalytics", "NewProgressionEvent").size(), 1u);
    EXPECT_EQ(JournalDetails("LiveOps", "NewProgressionEvent").size(), 1u);
    EXPECT_TRUE(DesignEvents().empty());
}

// The given text lands between "Tutorial:" and the step's kind, with case and underscores kept.
// The repeated "firstopen" must appear twice.
TEST_F(AnalyticsHelperTest, FunnelStepsPassTheirTextUnchangedEveryTime) {
    AnalyticsHelper::SendFunnel_Open("firstopen");
    AnalyticsHelper::SendFunnel_Open("firstopen");
    AnalyticsHelper::SendFunnel_Start("00_Stage1_Area01_Unlock");
    AnalyticsHelper::SendFunnel_End("00_Stage1_Area01_Unlock");
    EXPECT_THAT(DesignEvents(), ElementsAre("Tutorial:firstopen:Open", "Tutorial:firstopen:Open",
                                            "Tutorial:00_Stage1_Area01_Unlock:Start",
                                            "Tutorial:00_Stage1_Area01_Unlock:End"));
}

}  // namespace
