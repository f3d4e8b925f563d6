/*
 * Checks what the attribution handlers send, from the shipped token settings to the service's
 * journal. ShipTokens writes the settings; showing an ad raises counters held in User and looks up
 * a token for the new counts, while a purchase turns cents into a price and goes out under its own
 * token, the common one or both. Tracked and TrackedTokens read the resulting events back in the
 * order they were sent. Ad revenue takes a separate call and touches no milestone.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/Handlers/Adjust/BannerEventHandler_Adjust.h"
#include "framework/analytics/Handlers/Adjust/InterstitialEventHandler_Adjust.h"
#include "framework/analytics/Handlers/Adjust/PaymentEventHandler_Adjust.h"
#include "framework/analytics/Handlers/Adjust/RewardedEventHandler_Adjust.h"
#include "framework/app/User.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/analytics/TelemetryFixture.h"

namespace {

using Orrivane::Core::User;
using Orrivane::Core::AnalyticsCommon::AdjustEventSettings;
using Orrivane::Core::AnalyticsV2::RevenuePaidInfo;
using Orrivane::Core::AnalyticsV2::Handlers::BannerEventHandler_Adjust;
using Orrivane::Core::AnalyticsV2::Handlers::InterstitialEventHandler_Adjust;
using Orrivane::Core::AnalyticsV2::Handlers::PaymentEventHandler_Adjust;
using Orrivane::Core::AnalyticsV2::Handlers::RewardedEventHandler_Adjust;
using platform::testing::LogRecorder;

// A fresh profile and token settings written by each test; what reaches the attribution service is read
// from its journal.
class AttributionHandlersTest : public testing_support::TelemetryFixture {
protected:
    void SetUp() override {
        TelemetryFixture::SetUp();
        // Loads the profile from what is saved, so counts that an earlier test left in memory do
        // not carry over.
        User::Init(true);
    }

    // Ships the token settings with these milestones ([value style, action style, value, token]) and
    // common purchase token.
    void ShipTokens(const std::vector<std::tuple<int, int, int, std::string>>& milestones,
                    const std::string& commonToken = "") {
        // Created as an array so that an empty milestone list is written as [] and not as null.
        nlohmann::json entries = nlohmann::json::array();
        for (const auto& [valueStyle, actionStyle, value, token] : milestones) {
            entries.push_back({{"ValueStyleEnum", valueStyle},
                               {"ActionStyleEnum", actionStyle},
                               {"Value", value},
                               {"EventToken", token}});
        }
        WriteAsset(
            "Resources/Orrivane/AdjustEventSettings.json",
            nlohmann::json(
                {{"type", "Orrivane.Core.AnalyticsCommon.AdjustEventSettings"},
                 {"fields", {{"_specificValueEventInfos", entries}, {"_iapCommonEventToken", commonToken}}}})
                .dump());
    }
    // The attribution events tracked so far, each as its journal details.
    static std::vector<nlohmann::json> Tracked() {
        std::vector<nlohmann::json> events;
        for (const auto& entry : platform::Journal::EntriesFor("Attribution")) {
            // Ad revenue lands in the same journal under another call name and is left out here.
            if (entry["call"] == "TrackEvent") {
                events.push_back(entry["details"]);
            }
        }
        return events;
    }
    // Keeps the order of sending, so comparing whole lists also checks which token went first.
    static std::vector<std::string> TrackedTokens() {
        std::vector<std::string> tokens;
        for (const auto& event : Tracked()) {
            tokens.push_back(event["token"].get<std::string>());
        }
        return tokens;
    }
};

// The first interstitial of an installation counts in both counters, saved, and reaches the first
// milestones of all ads and of interstitials; the second reaches none.
TEST_F(AttributionHandlersTest, TheFirstInterstitialReachesTheFirstMilestones) {
    // After one interstitial the counts are 1 for all ads, 1 for interstitials and 0 for rewarded
    // videos. That matches "all-1" and "is-1"; "rv-1" lacks a video and "is-3" needs a count of
    // exactly 3.
    ShipTokens({{20, 3, 1, "all-1"}, {21, 3, 1, "is-1"}, {22, 3, 1, "rv-1"}, {21, 3, 3, "is-3"}});
    InterstitialEventHandler_Adjust handler;
    handler.Show("stage_clear");
    EXPECT_EQ(TrackedTokens(), (std::vector<std::string>{"all-1", "is-1"}));
    EXPECT_EQ(User::AdImpressionCount(), 1);
    EXPECT_EQ(User::IsImpressionCount(), 1);
    EXPECT_EQ(User::RvImpressionCount(), 0);
    // Loading the profile again does not clear it, so the 1 expected next has to come from
    // storage.
    User::Init(true);
    EXPECT_EQ(User::IsImpressionCount(), 1) << "the counts are saved";
    // Both counts are now 2, for which no entry exists, so the list of tokens stays at two.
    handler.Show("stage_clear");
    EXPECT_EQ(TrackedTokens().size(), 2u);
}

// A rewarded video after an interstitial is the second ad of all and the first of its kind.
TEST_F(AttributionHandlersTest, EachKindCountsItsOwnMilestones) {
    ShipTokens({{20, 3, 2, "all-2"}, {22, 3, 1, "rv-1"}, {21, 3, 2, "is-2"}});
    // Each handler is a temporary, yet the counts add up because they live in User. The first call
    // makes all ads 1 and interstitials 1, which matches nothing; the second makes all ads 2 and
    // videos 1, which sends "all-2" and then "rv-1".
    InterstitialEventHandler_Adjust().Show("a");
    RewardedEventHandler_Adjust().Show("b");
    EXPECT_EQ(TrackedTokens(), (std::vector<std::string>{"all-2", "rv-1"}));
    EXPECT_EQ(User::RvImpressionCount(), 1);
}

TEST_F(AttributionHandlersTest, OfTwoEntriesForOneMilestoneTheLaterWins) {
    // The first two entries share one key and differ only in their token. The third is reached by
    // the same interstitial but has an empty token.
    ShipTokens({{20, 3, 1, "earlier"}, {20, 3, 1, "later"}, {21, 3, 1, ""}});
    const AdjustEventSettings& settings = AdjustEventSettings::Instance();
    // Looking the entry up by enum names ties the bare numbers of the settings to them: 20 is
    // AdImpression_All and 3 is Allways.
    EXPECT_EQ(settings.TryGetSpecificEventToken(AdjustEventSettings::ESpecificValueStyle::AdImpression_All,
                                                AdjustEventSettings::ESpecificActionStyle::Allways, 1),
              "later");
    InterstitialEventHandler_Adjust().Show("a");
    EXPECT_EQ(TrackedTokens(), (std::vector<std::string>{"later"})) << "an empty token sends nothing";
}

TEST_F(AttributionHandlersTest, APurchaseIsTrackedUnderItsOwnOrTheCommonToken) {
    // 699 cents become 6.99 as a float, which widens to the double 6.989999771118164. With a
    // common token the product's own event carries 0 and the common one the full price, so the
    // revenue is counted once.
    const struct {
        const char* commonToken;
        std::vector<std::pair<std::string, double>> tracked;
    } cases[] = {
        {"", {{"product-token", 6.989999771118164}}},
        {"common-token", {{"product-token", 0.0}, {"common-token", 6.989999771118164}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commonToken);
        ShipTokens({}, c.commonToken);
        // Drops the settings loaded by the previous case, so the common token just written is the
        // one read.
        platform::Resources::UnloadAll();
        // Without this the second case would also find the first case's event.
        platform::Journal::Clear();
        PaymentEventHandler_Adjust().Send("product-token", "USD", 699, "Consumable", "jubilora.pack", "none");
        const std::vector<nlohmann::json> tracked = Tracked();
        // ASSERT rather than EXPECT, because the loop below indexes both lists by the same number.
        ASSERT_EQ(tracked.size(), c.tracked.size());
        for (std::size_t index = 0; index < tracked.size(); ++index) {
            EXPECT_EQ(tracked[index]["token"], c.tracked[index].first);
            EXPECT_EQ(tracked[index]["revenue"].get<double>(), c.tracked[index].second);
            EXPECT_EQ(tracked[index]["currency"], "USD");
        }
    }
}

TEST_F(AttributionHandlersTest, APriceNotEndingInThirtyThreeSixtySixOrNinetyNineIsRefused) {
    ShipTokens({});
    LogRecorder log;
    // 500 cents end in 00, so nothing is tracked, and the log gives the price in whole units as 5.
    PaymentEventHandler_Adjust().Send("product-token", "USD", 500, "Consumable", "jubilora.pack", "none");
    EXPECT_TRUE(Tracked().empty());
    EXPECT_TRUE(Logged(log,
                       "[PaymentEventHandler_Adjust] found invalid price. 5,  itemType: Consumable,  itemId: "
                       "jubilora.pack"));
}

TEST_F(AttributionHandlersTest, ThePlayersAnalyticsIdRidesAlongWhenThereIsOne) {
    ShipTokens({{20, 3, 1, "all-1"}});
    InterstitialEventHandler_Adjust().Show("a");
    // Set between the two calls, so the first event shows the list without an id and the second
    // with one.
    User::set_FIREBASE_UID("uid-7");
    // 199 ends in 99 and so passes the price check.
    PaymentEventHandler_Adjust().Send("product-token", "USD", 199, "Consumable", "jubilora.pack", "none");
    const std::vector<nlohmann::json> tracked = Tracked();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_TRUE(tracked[0]["callbackParameters"].empty());
    // json::array keeps this a list holding one [key, value] pair; plain braces would build an
    // object instead.
    EXPECT_EQ(tracked[1]["callbackParameters"], nlohmann::json::array({{"fbid", "uid-7"}}));
}

TEST_F(AttributionHandlersTest, AdRevenueGoesOutInDollarsWithItsNetworkUnitAndPlacement) {
    ShipTokens({});
    // The info carries two placements; the journal is expected to show "stage_clear", not
    // "net-placement".
    const RevenuePaidInfo info("Net", "unit-1", "stage_clear", "net-placement", 0.012);
    BannerEventHandler_Adjust().RevenuePaid("unit-1", info);
    RewardedEventHandler_Adjust().RevenuePaid("unit-1", info);
    const auto entries = platform::Journal::EntriesFor("Attribution");
    // One entry from each of the two handlers; only the banner's is compared in full.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["call"], "TrackAdRevenue");
    EXPECT_EQ(entries[0]["details"], nlohmann::json({{"source", "max_sdk"},
                                                     {"revenue", 0.012},
                                                     {"currency", "USD"},
                                                     {"network", "Net"},
                                                     {"adUnit", "unit-1"},
                                                     {"placement", "stage_clear"}}));
    EXPECT_TRUE(Tracked().empty()) << "revenue reaches no milestone";
}

}  // namespace
