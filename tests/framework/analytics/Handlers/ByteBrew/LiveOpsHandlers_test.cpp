/*
 * Drives the live-ops handlers and compares the calls they leave in the service's journal, in
 * order. Most handlers end in a named event whose parameters are all text, numbers included; ad
 * views and purchases go out as calls of their own kind. Two pieces of state outside the journal
 * shape the result: PlayerPrefs holds how often a design event was sent, and AnalyticsSender holds
 * user properties that are merged into custom events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/Handlers/ByteBrew/BannerEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/CustomEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/DesignEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/FunnelEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/InterstitialEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/OpenAdEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/PaymentEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/ResourceEventHandler_ByteBrew.h"
#include "framework/analytics/Handlers/ByteBrew/RewardedEventHandler_ByteBrew.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using namespace Orrivane::Core::AnalyticsV2;
using namespace Orrivane::Core::AnalyticsV2::Handlers;

// What reaches the simulated live-ops service is read from its journal.
class LiveOpsHandlersTest : public testing_support::TelemetryFixture {
protected:
    // Cuts each entry down to its call name and details, so a test can compare these without
    // regard to whatever else the journal records.
    static std::vector<nlohmann::json> Calls() {
        std::vector<nlohmann::json> calls;
        for (const auto& entry : platform::Journal::EntriesFor("LiveOps")) {
            calls.push_back({{"call", entry["call"]}, {"details", entry["details"]}});
        }
        return calls;
    }
};

TEST_F(LiveOpsHandlersTest, ADesignEventCountsHowOftenItWasSentBefore) {
    DesignEventHandler_ByteBrew design;
    // The parameter holds the number of earlier sends: "0" for the first call and "1" for the
    // second, after which the saved count is 2.
    design.SendEvent("shop", "buy", "item1");
    design.SendEvent("shop", "buy", "item1");
    design.SendEvent("tap", 2.5f);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["details"], nlohmann::json({{"name", "shop"},
                                                   {"parameters",
                                                    {{"call_cnt", "0"},
                                                     {"category_main", "shop"},
                                                     {"category_sub_1", "buy"},
                                                     {"event_name", "item1"}}}}));
    EXPECT_EQ(calls[1]["details"]["parameters"]["call_cnt"], "1");
    // The counter's key ends in the event name, "item1", and holds neither of the two categories.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("deh_bb_item1"), 2);
    EXPECT_EQ(calls[2]["details"]["name"], "tap");
    EXPECT_EQ(calls[2]["details"]["parameters"]["event_value"], "2.5");
}

TEST_F(LiveOpsHandlersTest, OnlyCompletedVideosAndShownInterstitialsAreAdViews) {
    RewardedEventHandler_ByteBrew rewarded;
    // Showing a rewarded video sends only the named event; the ad view follows with Complete.
    rewarded.Show("revive");
    rewarded.Complete("revive");
    InterstitialEventHandler_ByteBrew().Show("stage_clear");
    OpenAdEventHandler_ByteBrew().Show("app_open");
    BannerEventHandler_ByteBrew().Show("unit-1");
    std::vector<std::string> seen;
    for (const auto& call : Calls()) {
        // Folds both kinds of call into one line of text, so a single list checks their order too.
        // Only the chosen branch is evaluated, which matters because the entry is const and []
        // must not be used there for a key it lacks.
        seen.push_back(call["call"] == "TrackAdEvent"
                           ? "view " + call["details"]["type"].get<std::string>()
                           : call["details"]["name"].get<std::string>() + " " +
                                 call["details"]["parameters"]["action"].get<std::string>());
    }
    // Five handler calls give eight entries: the view comes just before the named event of the
    // same ad, the app-open ad is reported as an Interstitial view, and the banner has no view.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"ad_rv Show", "view Reward", "ad_rv Complete", "view Interstitial",
                                        "ad_is Show", "view Interstitial", "ad_op Show", "ad_bn Show"}));
}

TEST_F(LiveOpsHandlersTest, AFailureCarriesItsSourceCodeAndText) {
    BannerEventHandler_ByteBrew().FailedToLoad("unit-1", ErrorInfo(EErrorFromType::MaxSdk, 204, "No fill"));
    // The error source goes out as the name of its enum value and the code 204 as text. at(0)
    // throws if nothing was sent, where [] would read past the end.
    EXPECT_EQ(Calls().at(0)["details"]["parameters"], nlohmann::json({{"action", "FailedToLoad"},
                                                                      {"placement", "unit-1"},
                                                                      {"error_type", "MaxSdk"},
                                                                      {"error_code", "204"},
                                                                      {"error_str", "No fill"}}));
}

TEST_F(LiveOpsHandlersTest, ACustomEventsOwnParameterWinsOverAUserProperty) {
    // "group" exists both as a property and as a parameter, with different values, to show which
    // one is sent; "level" exists only as a property and has to come along as "4".
    AnalyticsSender::AddUserProperty("group", std::string("property"));
    AnalyticsSender::AddUserProperty("level", std::int64_t{4});
    CustomEventHandler_ByteBrew().SendCustomEvent("appstart", {{"group", "parameter"}, {"empty", ""}},
                                                  {{"stagemaxlv", 2}}, {{"TotalPlayTime", 12.5}});
    // Properties are held by the static AnalyticsSender and would reach later tests. They are
    // removed before the check, so even an exception from at(0) cannot leave them behind.
    AnalyticsSender::RemoveUserProperty("group", std::string());
    AnalyticsSender::RemoveUserProperty("level", std::int64_t{});
    // An empty parameter is still sent, and the integer 2 and the floating 12.5 arrive as "2" and
    // "12.5".
    EXPECT_EQ(Calls().at(0)["details"], nlohmann::json({{"name", "appstart"},
                                                        {"parameters",
                                                         {{"level", "4"},
                                                          {"group", "parameter"},
                                                          {"empty", ""},
                                                          {"stagemaxlv", "2"},
                                                          {"TotalPlayTime", "12.5"}}}}));
}

TEST_F(LiveOpsHandlersTest, PurchasesFunnelStepsAndCurrencies) {
    // The call names KRW, but the event is expected in USD, with 699 cents sent as 6.99.
    PaymentEventHandler_ByteBrew().Send("token", "KRW", 699, "Consumable", "jubilora.pack", "none");
    FunnelEventHandler_ByteBrew().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Open,
                                                  "firstopen");
    ResourceEventHandler_ByteBrew().Source("money", 120, "pile", "coin");
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["call"], "TrackInAppPurchase");
    EXPECT_EQ(calls[0]["details"]["store"], "Android");
    EXPECT_EQ(calls[0]["details"]["currency"], "USD");
    // The amount is compared as a float with a small tolerance, since 6.99 has no exact binary
    // form.
    EXPECT_FLOAT_EQ(calls[0]["details"]["amount"].get<float>(), 6.99f);
    EXPECT_EQ(calls[0]["details"]["category"], "Consumable");
    // The name is joined as category, step, action, so the action comes last although it is passed
    // second. The parameters must be an empty object, which does not equal null.
    EXPECT_EQ(calls[1]["details"], nlohmann::json({{"name", "Tutorial:firstopen:Open"},
                                                   {"parameters", nlohmann::json::object()}}));
    // The amount 120 is passed as a number and sent as text.
    EXPECT_EQ(calls[2]["details"]["parameters"],
              nlohmann::json(
                  {{"currency", "money"}, {"amount", "120"}, {"placement", "pile"}, {"itemId", "coin"}}));
}

}  // namespace
