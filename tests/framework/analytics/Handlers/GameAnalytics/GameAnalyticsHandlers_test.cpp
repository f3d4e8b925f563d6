/*
 * Checks how ad, design, funnel, payment and resource reports turn into calls of the simulated
 * game-analytics service, read back from its journal as a call name and its details. A failed ad
 * is translated in two steps: the handler picks the ad action, and GameAnalyticHelper::GetAdError
 * turns the error into a no-ad reason from its source and its code together. One test runs that
 * mapping alone over a table, and another goes through a handler to see the reason arrive in the
 * event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Handlers/GameAnalytics/BannerEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/DesignEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/FunnelEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticHelper.h"
#include "framework/analytics/Handlers/GameAnalytics/InterstitialEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/NativeAdEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/PaymentEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/ResourceEventHandler_GameAnalytics.h"
#include "framework/analytics/Handlers/GameAnalytics/RewardedEventHandler_GameAnalytics.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using namespace Orrivane::Core::AnalyticsV2;
using namespace Orrivane::Core::AnalyticsV2::Handlers;
using platform::GAAdError;

// What reaches the simulated game-analytics service is read from its journal.
class GameAnalyticsHandlersTest : public testing_support::TelemetryFixture {
protected:
    // The service's calls, each as "<call> <details>".
    static std::vector<nlohmann::json> Calls() {
        // Copies just the call name and its details, so comparisons are not disturbed by other
        // members of a journal entry, such as its service name.
        std::vector<nlohmann::json> calls;
        for (const auto& entry : platform::Journal::EntriesFor("GameAnalytics")) {
            calls.push_back({{"call", entry["call"]}, {"details", entry["details"]}});
        }
        return calls;
    }
};

TEST_F(GameAnalyticsHandlersTest, OnlyTheMediationSdksCodesHaveANoAdReason) {
    // The rows vary source and code separately. 509 means NoFill from MaxSdk but Unknown from
    // Admob, so the code alone is not enough. Several codes may share a reason, as 524 and 526 do,
    // and codes without a mapping, such as 204 and -24, fall back to Unknown.
    const struct {
        EErrorFromType from;
        int code;
        GAAdError reason;
    } cases[] = {
        {EErrorFromType::MaxSdk, 508, GAAdError::InternalError},
        {EErrorFromType::MaxSdk, 509, GAAdError::NoFill},
        {EErrorFromType::MaxSdk, 510, GAAdError::InternalError},
        {EErrorFromType::MaxSdk, 520, GAAdError::Offline},
        {EErrorFromType::MaxSdk, 524, GAAdError::UnableToPrecache},
        {EErrorFromType::MaxSdk, 526, GAAdError::UnableToPrecache},
        {EErrorFromType::MaxSdk, 1022, GAAdError::InvalidRequest},
        {EErrorFromType::MaxSdk, 1037, GAAdError::InvalidRequest},
        {EErrorFromType::MaxSdk, 204, GAAdError::Unknown},
        {EErrorFromType::MaxSdk, -24, GAAdError::Unknown},
        {EErrorFromType::Admob, 509, GAAdError::Unknown},
        {EErrorFromType::Unknown, 520, GAAdError::Unknown},
    };
    for (const auto& c : cases) {
        // Adds the code to a failure message, since the expectation itself sits in a loop. 509 and
        // 520 each occur twice in the table, under different sources.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GameAnalyticHelper::GetAdError(ErrorInfo(c.from, c.code, "text")), c.reason);
    }
}

TEST_F(GameAnalyticsHandlersTest, ARewardedLoadFailureIsAFailedShowWithItsReason) {
    RewardedEventHandler_GameAnalytics handler;
    // The two calls differ only in the error's source, so NoFill against Unknown below comes from
    // the source and not from the code or the text.
    handler.FailedToLoad("revive", ErrorInfo(EErrorFromType::MaxSdk, 509, "no fill"));
    handler.FailedToLoad("revive", ErrorInfo(EErrorFromType::Admob, 509, "no fill"));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["details"], nlohmann::json({{"action", "FailedShow"},
                                                   {"type", "RewardedVideo"},
                                                   {"sdkName", "max"},
                                                   {"placement", "revive"},
                                                   {"noAdReason", "NoFill"}}));
    EXPECT_EQ(calls[1]["details"]["noAdReason"], "Unknown");
}

// Which reports of each kind reach the service, as the service's ad actions.
TEST_F(GameAnalyticsHandlersTest, EachAdKindSendsOnlyItsReports) {
    // Taking the handler by its interface lets one fixed sequence of nine reports drive each ad
    // kind. The journal is cleared first because the lambda runs three times in one test; without
    // that, the interstitial's list would begin with the banner's Loaded and Clicked.
    const auto actions = [](IAdsEventHandler& handler) {
        platform::Journal::Clear();
        const ErrorInfo error(EErrorFromType::MaxSdk, 520, "");
        handler.Load("p");
        handler.Prompt("p");
        handler.Start("p");
        handler.Loaded("p");
        handler.Show("p");
        handler.Complete("p");
        handler.Click("unit");
        handler.FailedToComplete("p", error);
        handler.RevenuePaid("unit", RevenuePaidInfo("Net", "unit", "p", "np", 0.01));
        std::vector<std::string> sent;
        for (const auto& entry : platform::Journal::EntriesFor("GameAnalytics")) {
            // A rewarded show also journals StartTimer and StopTimer under this service. The
            // filter keeps such calls out of the list of ad actions.
            if (entry["call"] == "NewAdEvent") {
                sent.push_back(entry["details"]["action"].get<std::string>());
            }
        }
        return sent;
    };
    BannerEventHandler_GameAnalytics banner;
    InterstitialEventHandler_GameAnalytics interstitial;
    RewardedEventHandler_GameAnalytics rewarded;
    // The lists are compared whole and in order, so a report that starts to send an action fails
    // here just as a lost one does. Of the nine reports a banner passes on two.
    EXPECT_EQ(actions(banner), (std::vector<std::string>{"Loaded", "Clicked"}));
    EXPECT_EQ(actions(interstitial), (std::vector<std::string>{"Loaded", "Show", "Clicked"}));
    // A rewarded ad sends RewardReceived and FailedShow, and no Clicked, unlike the other two
    // kinds.
    EXPECT_EQ(actions(rewarded),
              (std::vector<std::string>{"Loaded", "Show", "RewardReceived", "FailedShow"}));
}

TEST_F(GameAnalyticsHandlersTest, ARewardedShowCarriesTheTimeOfItsPlacementsTimer) {
    RewardedEventHandler_GameAnalytics().Show("revive");
    const auto calls = Calls();
    // One Show makes three calls: the timer named after the placement is started, then stopped,
    // and then the ad event is sent. No earlier Start is needed for the event to have a duration.
    // Only the presence of durationMs is checked, because its value depends on the time that
    // really passed.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["call"], "StartTimer");
    EXPECT_EQ(calls[1]["call"], "StopTimer");
    EXPECT_EQ(calls[0]["details"]["timer"], "revive");
    EXPECT_TRUE(calls[2]["details"].contains("durationMs"));
}

TEST_F(GameAnalyticsHandlersTest, DesignAndFunnelEventsJoinTheirPartsWithColons) {
    DesignEventHandler_GameAnalytics design;
    // 2.5f has an exact binary form, so it equals the double 2.5 expected below. A value such as
    // 0.1f would differ after widening.
    design.SendEvent("a", "b", 2.5f);
    design.SendEvent("m", "s1", "s2", "e");
    FunnelEventHandler_GameAnalytics().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::End,
                                                       "00_Stage1_Step");
    // A native ad failure goes out as a design event made of the kind, the report and the
    // placement. The error's source and code do not appear in the event id.
    NativeAdEventHandler_GameAnalytics().FailedToLoad("menu", ErrorInfo(EErrorFromType::Admob, 3, "x"));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0]["details"], nlohmann::json({{"eventId", "a:b"}, {"value", 2.5}}));
    EXPECT_EQ(calls[1]["details"]["eventId"], "m:s1:s2:e");
    // The overload with four texts has no value, and the member is then absent rather than 0.
    EXPECT_FALSE(calls[1]["details"].contains("value"));
    // The action is passed before the step name but is written last.
    EXPECT_EQ(calls[2]["details"]["eventId"], "Tutorial:00_Stage1_Step:End");
    EXPECT_EQ(calls[3]["details"]["eventId"], "NativeAd:FailedToLoad:menu");
}

TEST_F(GameAnalyticsHandlersTest, PurchasesAndCurrenciesBecomeBusinessAndResourceEvents) {
    PaymentEventHandler_GameAnalytics().Send("token", "USD", 699, "Consumable", "jubilora.pack", "none");
    ResourceEventHandler_GameAnalytics().Sink("candy", 30, "upgrade", "speed");
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "NewBusinessEvent");
    EXPECT_EQ(calls[0]["details"]["amount"], 699);
    EXPECT_EQ(calls[0]["details"]["itemId"], "jubilora.pack");
    EXPECT_EQ(calls[1]["details"]["flow"], "Sink");
    EXPECT_EQ(calls[1]["details"]["itemType"], "upgrade");
    // JSON numbers compare by value across integer and floating-point kinds, so this holds
    // whichever kind the journal stores for 30.
    EXPECT_EQ(calls[1]["details"]["amount"], 30.0);
}

}  // namespace
