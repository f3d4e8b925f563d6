/*
 * Calls the handlers of the app-analytics service and reads back the events that the simulated
 * service journalled. Events() flattens each entry into a name and one parameter object, so those
 * comparisons do not depend on parameter order; the test of a repeated name reads the raw array,
 * because there the place matters. Sending depends on the static flag App::IsInitedFirebase, which
 * SetUp raises and TearDown lowers. The first-show state is kept in PlayerPrefs, with separate
 * keys for app-open and interstitial ads.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Handlers/Firebase/CustomEventHandler_Firebase.h"
#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"
#include "framework/analytics/Handlers/Firebase/InterstitialEventHandler_Firebase.h"
#include "framework/analytics/Handlers/Firebase/OpenAdEventHandler_Firebase.h"
#include "framework/analytics/Handlers/Firebase/PaymentEventHandler_Firebase.h"
#include "framework/analytics/Handlers/Firebase/ResourceEventHandler_Firebase.h"
#include "framework/analytics/Handlers/Firebase/RewardedEventHandler_Firebase.h"
#include "framework/app/App.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using namespace Orrivane::Core::AnalyticsV2;
using namespace Orrivane::Core::AnalyticsV2::Handlers;
using Orrivane::Core::App;
using platform::testing::LogRecorder;

// The app-analytics back end is ready unless a test says otherwise; what reaches the service is read
// from its journal, each event as its name and its parameters in order.
class AppAnalyticsHandlersTest : public testing_support::TelemetryFixture {
protected:
    void SetUp() override {
        TelemetryFixture::SetUp();
        App::IsInitedFirebase = true;
    }
    // The flag is static and outlives the fixture object, so it is lowered here; otherwise a later
    // test in the same process would start with the back end marked ready.
    void TearDown() override {
        App::IsInitedFirebase = false;
        TelemetryFixture::TearDown();
    }
    static std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> events;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            nlohmann::json parameters = nlohmann::json::object();
            // The journal keeps the parameters as an array of small objects, and update() merges
            // them: [{"a": 1}, {"b": 2}] becomes {"a": 1, "b": 2}. A name that occurred twice
            // would keep only its last value here.
            for (const auto& parameter : entry["details"]["parameters"]) {
                parameters.update(parameter);
            }
            events.push_back({{"name", entry["details"]["name"]}, {"parameters", parameters}});
        }
        return events;
    }
};

TEST_F(AppAnalyticsHandlersTest, OnlyTheFirstShowOfAKindIsFirst) {
    InterstitialEventHandler_Firebase interstitial;
    RewardedEventHandler_Firebase rewarded;
    interstitial.Show("stage_clear");
    interstitial.Show("stage_clear");
    interstitial.Complete("stage_clear");
    rewarded.Load("revive");
    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    // A show is sent with the action "complete", the same word that Complete sends below, so the
    // two reports cannot be told apart by their action.
    EXPECT_EQ(events[0],
              nlohmann::json(
                  {{"name", "ad_interstitial"},
                   {"parameters", {{"action", "complete"}, {"placement", "stage_clear"}, {"is_first", 1}}}}));
    // The second show is identical to the first, but the first one has spent the flag, so is_first
    // drops from 1 to 0.
    EXPECT_EQ(events[1]["parameters"]["is_first"], 0);
    EXPECT_EQ(events[2]["parameters"]["action"], "complete");
    EXPECT_EQ(events[3]["name"], "ad_rewarded");
    EXPECT_EQ(events[3]["parameters"]["is_first"], 1) << "each kind keeps its own first show";
}

TEST_F(AppAnalyticsHandlersTest, TheFirstAppOpenShowClearsOnlyItsOwnFlag) {
    OpenAdEventHandler_Firebase().Show("app_open");
    EXPECT_EQ(Events().at(0)["parameters"]["action"], "complete");
    // The second argument is what GetInt returns for an absent key. Reading 0 against a default of
    // 1 proves that the show wrote the key, while the 1 read for the interstitial key means that
    // it is unset or still 1.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("av2_oaeh_if", 1), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("av2_ieh_if", 1), 1);
}

TEST_F(AppAnalyticsHandlersTest, AFailureSendsItsSourceAndCodeWithoutItsText) {
    RewardedEventHandler_Firebase().FailedToLoad("revive", ErrorInfo(EErrorFromType::MaxSdk, 204, "No fill"));
    // The whole object is compared, so an extra member holding "No fill" would fail the test. The
    // number 204 is sent as the text "204".
    EXPECT_EQ(Events().at(0)["parameters"], nlohmann::json({{"action", "fail_load"},
                                                            {"placement", "revive"},
                                                            {"fail_platform", "MaxSdk"},
                                                            {"fail_code", "204"}}));
}

TEST_F(AppAnalyticsHandlersTest, ACustomEventLeavesOutEmptyTexts) {
    // The three maps hold texts, integers and floating-point values. An empty text drops its
    // parameter, as with promo, but an empty name is kept with its value. 9007199254740993 is 2^53
    // + 1, which a double cannot hold, so it arrives intact only if it stays an integer all the
    // way.
    CustomEventHandler_Firebase().SendCustomEvent("appstart", {{"promo", ""}, {"", "x"}},
                                                  {{"stagemaxlv", 9007199254740993}},
                                                  {{"TotalPlayTime", 12.5}});
    EXPECT_EQ(Events().at(0),
              nlohmann::json(
                  {{"name", "appstart"},
                   {"parameters", {{"", "x"}, {"stagemaxlv", 9007199254740993}, {"TotalPlayTime", 12.5}}}}));
}

TEST_F(AppAnalyticsHandlersTest, NothingGoesOutBeforeTheBackEndIsReady) {
    App::IsInitedFirebase = false;
    // Calls like these send an event each while the flag is up, as the other tests show, so an
    // empty journal here comes from the lowered flag.
    InterstitialEventHandler_Firebase().Show("stage_clear");
    CustomEventHandler_Firebase().SendCustomEvent("appstart", {}, {{"stagemaxlv", 1}}, {});
    PaymentEventHandler_Firebase().Send("token", "USD", 699, "Consumable", "jubilora.pack", "none");
    EXPECT_TRUE(Events().empty());
}

TEST_F(AppAnalyticsHandlersTest, ANameGivenTwiceKeepsTheLaterValueAtItsPlace) {
    LogRecorder log;
    // The second "a" replaces the value of the first and keeps its position ahead of "b". The
    // monostate entry holds no value and is left out, so four entries become two parameters, and
    // the call logs exactly one warning.
    FirebaseHelper::LogEvent("twice", {{"a", std::string("first")},
                                       {"b", std::int32_t{2}},
                                       {"a", std::string("later")},
                                       {"none", std::monostate{}}});
    const auto entry = platform::Journal::EntriesFor("AppAnalytics").at(0);
    EXPECT_EQ(entry["details"]["parameters"], nlohmann::json::array({{{"a", "later"}}, {{"b", 2}}}));
    EXPECT_EQ(log.count(platform::LogType::Warning), 1);
}

TEST_F(AppAnalyticsHandlersTest, PurchasesRevenueAndCurrencies) {
    PaymentEventHandler_Firebase().Send("token", "USD", 699, "Consumable", "jubilora.pack", "none");
    InterstitialEventHandler_Firebase().RevenuePaid("unit-1",
                                                    RevenuePaidInfo("Net", "unit-1", "p", "np", 0.012));
    ResourceEventHandler_Firebase().Source("money", 120, "pile", "coin");
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    // The first argument, "token", turns up in none of the parameters, and the amount stays the
    // integer 699 that was passed in.
    EXPECT_EQ(events[0]["parameters"], nlohmann::json({{"action", "in_app_purchase"},
                                                       {"currency", "USD"},
                                                       {"amount", 699},
                                                       {"item_type", "Consumable"},
                                                       {"item_id", "jubilora.pack"},
                                                       {"cart_type", "none"}}));
    // The amount 0.012 is sent twice, as value and as revenue. The currency and the ad platform
    // are not among the arguments of RevenuePaid.
    EXPECT_EQ(events[1], nlohmann::json({{"name", "ad_impression"},
                                         {"parameters",
                                          {{"ad_platform", "max"},
                                           {"ad_source", "Net"},
                                           {"ad_unit_name", "unit-1"},
                                           {"ad_format", "np"},
                                           {"currency", "USD"},
                                           {"value", 0.012},
                                           {"revenue", 0.012}}}}));
    EXPECT_EQ(events[2], nlohmann::json({{"name", "earn_virtual_currency"},
                                         {"parameters",
                                          {{"virtual_currency_name", "money"},
                                           {"value", 120},
                                           {"placement", "pile"},
                                           {"item_name", "coin"}}}}));
}

}  // namespace
