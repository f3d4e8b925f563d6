/*
 * Sends stage reports through five handlers and compares what the simulated services journal,
 * since each handler writes the same stage in its own shape. They also differ in what they pass
 * on: attribution needs a token for the stage and a matching type text, and the funnel stops after
 * a last stage. The app-analytics handler relates an end to the stage last started, so the order
 * of start and end calls matters there. Some tests drive all handlers through StartStage, others
 * create a single one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Handlers/Adjust/StageEventHandler_Adjust.h"
#include "framework/analytics/Handlers/ByteBrew/StageEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/Firebase/StageEventHandler_Firebase.h"
#include "framework/analytics/Handlers/GameAnalytics/StageEventHandler_Funnel.h"
#include "framework/analytics/Handlers/GameAnalytics/StageEventHandler_GameAnalytics.h"
#include "framework/app/App.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using namespace Orrivane::Core::AnalyticsV2::Handlers;
using Orrivane::Core::App;

// Every stage handler over the simulated services, with the default stage texts and last funnel stage 5,
// the app-analytics back end ready, and a level start token for stages 0 and 1.
class StageHandlersTest : public testing_support::TelemetryFixture {
protected:
    void SetUp() override {
        TelemetryFixture::SetUp();
        App::IsInitedFirebase = true;
        WriteAsset(
            "Resources/Orrivane/AdjustEventSettings.json",
            nlohmann::json(
                {{"type", "Orrivane.Core.AnalyticsCommon.AdjustEventSettings"},
                 {"fields",
                  {{"_specificValueEventInfos",
                    {{{"ValueStyleEnum", 10}, {"ActionStyleEnum", 1}, {"Value", 0}, {"EventToken", "lv0"}},
                     {{"ValueStyleEnum", 10},
                      {"ActionStyleEnum", 1},
                      {"Value", 1},
                      {"EventToken", "lv1"}}}}}}})
                .dump());
        WriteAsset("Resources/Orrivane/AnalyticsV2Settings.json",
                   R"({"type": "Orrivane.Core.AnalyticsV2.AnalyticsV2Settings", "fields": {}})");
        // The journal lists calls in the order they were made, so this order is also the order of
        // the expected lines in the stage zero test. Moving a handler means moving its line there.
        handlers_.push_back(std::make_unique<StageEventHandler_GameAnalytics>());
        handlers_.push_back(std::make_unique<StageEventHandler_Firebase>());
        handlers_.push_back(std::make_unique<StageEventHandler_Adjust>());
        handlers_.push_back(std::make_unique<StageEventHandler_Funnel>());
        handlers_.push_back(std::make_unique<StageEventHandler_ByteBrew>());
    }
    void TearDown() override {
        App::IsInitedFirebase = false;
        TelemetryFixture::TearDown();
    }
    // Reports the start of `stageId` to every handler.
    void StartStage(int stageId) {
        for (const auto& handler : handlers_) {
            handler->StartStage(stageId);
        }
    }
    // Every service's journal line of the run, as "<service> <details>".
    static std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& entry : platform::Journal::Entries()) {
            // dump() writes the members without spaces, and in the expected texts they stand in
            // alphabetical order, whatever order a handler used to set them.
            sent.push_back(entry["service"].get<std::string>() + " " + entry["details"].dump());
        }
        return sent;
    }

private:
    std::vector<std::unique_ptr<IStageEventHandler>> handlers_;
};

TEST_F(StageHandlersTest, AStartOfStageZeroReachesEveryServiceInItsShape) {
    StartStage(0);
    // Stage 0 counts as a real stage and is not treated as missing. Its number is written bare as
    // stage_0 by some handlers and padded to three digits by others, as in stage_000 and Level000.
    // Comparing the whole list also rules out extra calls.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"(GameAnalytics {"parts":["stage_0"],"status":"Start"})",
                          R"(AppAnalytics {"name":"level_start","parameters":[{"stage_id":"stage_000"}]})",
                          R"(Attribution {"callbackParameters":[],"token":"lv0"})",
                          R"(GameAnalytics {"eventId":"Tutorial:Level000:Start"})",
                          R"(LiveOps {"environment":"world_0","stage":"stage_0","type":"Started"})",
                      }));
}

TEST_F(StageHandlersTest, TheFirstStageIsTheFirstOpenStepAndStagesPastTheLastSendNoStep) {
    StartStage(1);
    // Stage 6 lies past the last funnel stage 5, so it adds no step; stage 1 is sent as FirstOpen
    // and not as a Level001 step.
    StartStage(6);
    std::vector<std::string> design;
    for (const auto& entry : platform::Journal::EntriesFor("GameAnalytics")) {
        // Two handlers write to this service. The filter keeps the funnel's design events and
        // leaves out the stage events of the other.
        if (entry["call"] == "NewDesignEvent") {
            design.push_back(entry["details"]["eventId"].get<std::string>());
        }
    }
    EXPECT_EQ(design, (std::vector<std::string>{"Tutorial:FirstOpen:Start"}));
    // Both starts arrive here, so stage 6 was reported and only its funnel step was held back.
    EXPECT_EQ(platform::Journal::EntriesFor("AppAnalytics").size(), 2u);
    EXPECT_EQ(platform::Journal::EntriesFor("LiveOps").size(), 2u);
}

TEST_F(StageHandlersTest, OnlyTheEndOfTheStageLastStartedCarriesItsTime) {
    StageEventHandler_Firebase handler;
    handler.StartStage(2, 3, "boss");
    handler.CompleteStage(2, 3, "boss", 100);
    // The last start was world 2, stage 3. This end names stage 4, so there is no start to measure
    // from.
    handler.FailStage(2, 4, "boss");
    const auto entries = platform::Journal::EntriesFor("AppAnalytics");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["details"]["parameters"],
              nlohmann::json::array(
                  {{{"world_id", "world_002"}}, {{"stage_id", "stage_003"}}, {{"stage_state", "boss"}}}));
    // This reference and the one below point into entries, which therefore has to stay a named
    // local until the end of the test.
    const auto& complete = entries[1]["details"]["parameters"];
    // An end has five members without a time and six with one. The flags success and fail come
    // first and timespent comes last.
    ASSERT_EQ(complete.size(), 6u);
    EXPECT_EQ(complete[0], nlohmann::json({{"success", 1}}));
    EXPECT_EQ(complete[1], nlohmann::json({{"fail", 0}}));
    EXPECT_TRUE(complete[5].contains("timespent"));
    const auto& fail = entries[2]["details"]["parameters"];
    EXPECT_EQ(fail.size(), 5u) << "another stage carries no time";
    EXPECT_EQ(fail[0], nlohmann::json({{"success", 0}}));
}

TEST_F(StageHandlersTest, TypedReportsUseTheirTypesAndTheAttributionTextsDecide) {
    StageEventHandler_Adjust adjust;
    // All four starts use the number 1, which has a token, so what keeps two of them out of the
    // journal is their type text and not their number.
    adjust.StartStage("bonus", 1);
    adjust.StartStage("stage", 1);
    adjust.StartStage("area", 1, "stage", 1);
    adjust.StartStage("world", 1, "stage", 1);
    EXPECT_EQ(platform::Journal::EntriesFor("Attribution").size(), 2u);

    // The given types replace the default words, and a completion is sent as End. Both numbers are
    // below the last funnel stage, so the step is not held back.
    StageEventHandler_Funnel().CompleteStage("area", 2, "bonus", 3, "boss", 0);
    StageEventHandler_ByteBrew().CompleteStage("area", 2, "bonus", 3, 50);
    StageEventHandler_GameAnalytics().FailStage("area", 2, "bonus", 3, "boss");
    const auto design = platform::Journal::EntriesFor("GameAnalytics");
    ASSERT_EQ(design.size(), 2u);
    EXPECT_EQ(design[0]["details"]["eventId"], "Tutorial:area002_bonus003_boss:End");
    // Three plain strings in braces become a JSON array; nlohmann makes an object only when each
    // element is a pair that begins with a string.
    EXPECT_EQ(design[1]["details"],
              nlohmann::json({{"status", "Fail"}, {"parts", {"area_2", "bonus_3", "boss"}}}));
    // The score 50 is sent to this service as a text, so the expected value is "50" and the number
    // would not match.
    EXPECT_EQ(platform::Journal::EntriesFor("LiveOps").at(0)["details"],
              nlohmann::json(
                  {{"type", "Completed"}, {"environment", "area_2"}, {"stage", "bonus_3"}, {"value", "50"}}));
}

}  // namespace
