/*
 * Checks the handlers that answer analytics reports with log lines instead of service calls. The
 * fixture ships two settings assets, a test calls a handler directly, and the recorded messages
 * are compared with exact texts while the service journal has to stay empty. An interstitial show
 * does more than log: it also raises counters held in User, which SetUp initialises.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Handlers/Dummy/DesignEventHandler_Dummy.h"
#include "framework/analytics/Handlers/Dummy/FunnelEventHandler_Dummy.h"
#include "framework/analytics/Handlers/Dummy/InterstitialEventHandler_Dummy.h"
#include "framework/analytics/Handlers/Dummy/StageEventHandler_Dummy.h"
#include "framework/app/User.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using namespace Orrivane::Core::AnalyticsV2::Handlers;
using Orrivane::Core::User;
using platform::testing::LogRecorder;

// A development build, so that the debug lines are written; no service is ever called.
class LogOnlyHandlersTest : public testing_support::TelemetryFixture {
protected:
    void SetUp() override {
        TelemetryFixture::SetUp();
        ShipBuildSetting(true);
        User::Init(true);
        WriteAsset("Resources/Orrivane/AnalyticsV2Settings.json",
                   R"({"type": "Orrivane.Core.AnalyticsV2.AnalyticsV2Settings", "fields": {}})");
        // The only milestone shipped. Its value 1 and its token all-1 come back in the milestone
        // line of the interstitial test, because the first counted show reaches it.
        WriteAsset("Resources/Orrivane/AdjustEventSettings.json",
                   nlohmann::json({{"type", "Orrivane.Core.AnalyticsCommon.AdjustEventSettings"},
                                   {"fields",
                                    {{"_specificValueEventInfos",
                                      {{{"ValueStyleEnum", 20},
                                        {"ActionStyleEnum", 3},
                                        {"Value", 1},
                                        {"EventToken", "all-1"}}}}}}})
                       .dump());
    }
};

TEST_F(LogOnlyHandlersTest, AnInterstitialShowCountsButOnlyWritesItsMilestone) {
    LogRecorder log;
    InterstitialEventHandler_Dummy().Show("stage_clear");
    // The line still gives adImpCnt as 0 although User reports one ad impression after the call,
    // so its text holds the count from before this show was added.
    EXPECT_TRUE(Logged(
        log,
        "<color=#88ff55>[AnalyticsV2.Interstitial.Show]</color> placement: stage_clear,  adImpCnt: 0,  "
        "rvImpCnt: 0"));
    EXPECT_TRUE(
        Logged(log,
               "[Orrivane.AnalyticsV2.InterstitialEventHandler_Dummy.Show] valueStyle: AdImpression_All,  "
               "value: 1,  token: all-1"));
    EXPECT_EQ(User::AdImpressionCount(), 1);
    EXPECT_EQ(User::IsImpressionCount(), 1);
    // The matched milestone has a token, yet nothing is journalled for attribution: the match ends
    // in the log.
    EXPECT_TRUE(platform::Journal::EntriesFor("Attribution").empty());
}

TEST_F(LogOnlyHandlersTest, StageDesignAndFunnelLines) {
    LogRecorder log;
    StageEventHandler_Dummy stage;
    stage.StartStage(2, 3, "boss");
    stage.CompleteStage(4, 120);
    DesignEventHandler_Dummy().SendEvent("a", "b", 2.5f);
    FunnelEventHandler_Dummy().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start, "consent");
    // One message per call. ASSERT leaves the test when the count is off, so the indexing below
    // cannot run past the end.
    ASSERT_EQ(log.messages().size(), 4u);
    EXPECT_EQ(log.messages()[0].text,
              "<color=#ff8855>[AnalyticsV2]</color> StartStage\n  - world_2,  stage_3,  stateName: boss");
    EXPECT_EQ(log.messages()[1].text,
              "<color=#ff8855>[AnalyticsV2]</color> CompleteStage\n  - stage_4,  score: 120");
    EXPECT_EQ(log.messages()[2].text,
              "<color=#ff8855>[Analytics.DesignEventHandler_Dummy.SendEvent]</color> a:b,  2.5");
    // The step name is passed last but printed between category and action.
    EXPECT_EQ(log.messages()[3].text,
              "<color=ff8855>[Analytics]</color> SendFunnelEvent\nNormal:consent:Start");
    EXPECT_TRUE(platform::Journal::Entries().empty());
}

}  // namespace
