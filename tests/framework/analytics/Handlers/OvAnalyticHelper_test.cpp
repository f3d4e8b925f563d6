/*
 * Lets OvAnalyticHelper build records of ad revenue, purchases and custom events, and reads them
 * from the bodies posted to a loopback server. Posts arrive asynchronously, so a test waits for a
 * number of them before it looks. A record is written only when the application version passes a
 * gate and SessionTimeTracker has been started. That a record was not sent is shown by sending a
 * later one and finding it first or alone.
 */
#include "framework/analytics/Handlers/OvAnalyticHelper.h"

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/Session/SessionTimeTracker.h"
#include "framework/app/User.h"
#include "platform/core/loop/Application.h"
#include "tests/framework/analytics/LogServerFixture.h"

namespace {

using Orrivane::Analytics::Session::SessionTimeTracker;
using Orrivane::Core::User;
using Orrivane::Core::AnalyticsV2::Handlers::OvAnalyticHelper;
using platform::testing::LogRecorder;

// A release build of version 1.0.0, whose records pass the version gate, with its session counted and a
// fresh publisher profile.
class OvAnalyticHelperTest : public testing_support::LogServerFixture {
protected:
    void SetUp() override {
        LogServerFixture::SetUp();
        User::Init(true);
        // The tracker does not outlive the engine, as the last test shows with Restart, so it is
        // started only after the base SetUp has created one.
        SessionTimeTracker::Initialize();
    }

    static void LogPurchase(const std::string& productId) {
        OvAnalyticHelper::Log(OvAnalyticHelper::ItemCategory::inapp, productId, 6.99f);
    }
    // The records of every post so far, in order.
    std::vector<nlohmann::ordered_json> Records() {
        // Joins the data arrays of the posts, so a test need not care how records were grouped.
        // The t_id belongs to the post and is lost here; tests read it from Posts().
        std::vector<nlohmann::ordered_json> records;
        for (const auto& post : Posts()) {
            for (const auto& record : post["data"]) {
                records.push_back(record);
            }
        }
        return records;
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
        // ordered_json keeps members in the order they were parsed, so these are the keys as they
        // stood in the posted text.
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) {
            keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(OvAnalyticHelperTest, TenPaidAdsReachTheServerAsOneBatch) {
    for (int index = 0; index < 10; ++index) {
        OvAnalyticHelper::Log(OvAnalyticHelper::AdFormat::reward, "p" + std::to_string(index), "unit-1",
                              "Net", "net-placement", std::nullopt, 0.012);
    }
    // A single post has to hold all ten records, p0 to p9 in the order of the calls.
    WaitForPosts(1);
    const nlohmann::ordered_json post = Posts().front();
    EXPECT_EQ(post["api_v"], 241210);
    EXPECT_EQ(post["bundle_id"], "com.orrivane.jubilora");
    EXPECT_EQ(post["t_id"], "_iaa");
    ASSERT_EQ(post["data"].size(), 10u);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(post["data"][index]["placement"], "p" + std::to_string(index));
    }
    // The count file reads 0 once the batch is out, so the ten records are not counted towards
    // another one.
    EXPECT_EQ(StackCount(), "0");
    const nlohmann::ordered_json& record = post["data"][0];
    EXPECT_EQ(Keys(record).front(), "date");
    EXPECT_EQ(Keys(record).back(), "revenue");
    EXPECT_TRUE(std::regex_match(record["date"].get<std::string>(), std::regex(R"(\d{4}-\d{2}-\d{2})")));
    EXPECT_EQ(record["os"], "android");
    EXPECT_EQ(record["session_count"], 1);
    EXPECT_EQ(record["cohort"], 0);
    EXPECT_EQ(record["version"], "1.0.0");
    EXPECT_EQ(record["ab_status"], "off");
    // An ad record keeps a member with no content as an empty text. A custom event leaves
    // ab_config out instead, as its own test checks.
    EXPECT_EQ(record["ab_config"], "");
    EXPECT_EQ(record["api_v"], 241210);
    EXPECT_EQ(record["ad_format"], "reward");
    EXPECT_EQ(record["waterfall"], "");
    EXPECT_EQ(record["idfv"], "");
    EXPECT_FLOAT_EQ(record["revenue"].get<float>(), 0.012f);
}

TEST_F(OvAnalyticHelperTest, APurchaseRecordCarriesTheRaisedCountAndTheAbGroup) {
    // The count is set before the purchase is logged because the record takes it as it stands. If
    // Log raised it as well, the first record would carry 2 and not 1.
    User::set_PurchaseCount(1);
    LogPurchase("pack");
    // The group applies to records built from here on: "pack" keeps "off", while "tickets" gets
    // "on" and the two names joined as exp_B.
    OvAnalyticHelper::SetAbStatus("exp", "B");
    LogPurchase("tickets");
    WaitForPosts(2);
    const std::vector<nlohmann::ordered_json> records = Records();
    EXPECT_EQ(Posts().at(0)["t_id"], "_iap");
    EXPECT_EQ(records[0]["category"], "inapp");
    EXPECT_EQ(records[0]["pid"], "pack");
    EXPECT_FLOAT_EQ(records[0]["price"].get<float>(), 6.99f);
    EXPECT_EQ(records[0]["count"], 1);
    EXPECT_EQ(records[0]["ab_status"], "off");
    EXPECT_EQ(records[1]["ab_status"], "on");
    EXPECT_EQ(records[1]["ab_config"], "exp_B");
}

// A record of a version outside the gate is dropped; the next one, of a gated version, shows that nothing
// went before it.
TEST_F(OvAnalyticHelperTest, AVersionOutsideTheGateWritesNoRecord) {
    // The gate is not a minimum version: 1.0.0 and 2.0.0 pass, but 1.2.0 between them does not.
    // The identity is changed between the calls, so the version has to be looked up for each
    // record.
    platform::Application::SetIdentity("1.2.0", "com.orrivane.jubilora", "Jubilora");
    LogPurchase("dropped");
    platform::Application::SetIdentity("2.0.0", "com.orrivane.jubilora", "Jubilora");
    LogPurchase("sent");
    WaitForPosts(1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().at(0)["pid"], "sent");
}

TEST_F(OvAnalyticHelperTest, ACustomEventMapKeepsTheRecordOrderAndTheParameterKinds) {
    OvAnalyticHelper::Log("quote", {{"text", "a\"b\\"}, {"empty", ""}},
                          {{"cohort", 42}, {"big", 9007199254740993}}, {{"ratio", 2.5}}, true);
    WaitForPosts(1);
    EXPECT_EQ(Posts().at(0)["t_id"], "_ga");
    const nlohmann::ordered_json event = Records().at(0);
    const std::vector<std::string> keys = Keys(event);
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys[0], "event_name");
    EXPECT_EQ(event["event_name"], "quote");
    // The parameter "cohort" takes the record member's place, between the install date and the play days.
    const auto at = [&](const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) - keys.begin();
    };
    EXPECT_EQ(at("cohort") + 1, at("cohort_play"));
    EXPECT_LT(at("install_date"), at("cohort"));
    // Integers leave as texts, both the caller's 42 and the record's own session_count, while the
    // floating-point ratio below stays a number.
    EXPECT_EQ(event["cohort"], "42");
    EXPECT_EQ(event["session_count"], "1");
    EXPECT_EQ(event["paying_user"], "0");
    EXPECT_EQ(event["text"], "a\"b\\");
    EXPECT_FALSE(event.contains("empty"));
    EXPECT_FALSE(event.contains("ab_config"));
    // As a text the number keeps its last digit. A reader that turned it into a double would get
    // 9007199254740992.
    EXPECT_EQ(event["big"], "9007199254740993");
    EXPECT_EQ(event["ratio"], 2.5);
    EXPECT_EQ(keys.back(), "ratio");
}

TEST_F(OvAnalyticHelperTest, PerformanceRecordsTruncateTheFrameRatesAndNeverLeave) {
    // The arguments are play time, lowest, highest and average frame rate. The fraction is cut off
    // and not rounded, so 48.9 becomes 48.
    const auto record = OvAnalyticHelper::PerformanceRecord(30, 12.7f, 60.0f, 48.9f);
    EXPECT_EQ(record.min_fps, 12);
    EXPECT_EQ(record.avg_fps, 48);
    EXPECT_EQ(record.max_fps, 60);
    EXPECT_EQ(record.playtime, 30);
    EXPECT_EQ(record.api_v, 241210);
    OvAnalyticHelper::Log(30, 12.7f, 60.0f, 48.9f);
    // Serves as a marker: if the performance record had been posted, it would stand ahead of this
    // purchase and the first t_id would not be _iap.
    LogPurchase("after");
    WaitForPosts(1);
    EXPECT_EQ(Posts().at(0)["t_id"], "_iap");
}

TEST_F(OvAnalyticHelperTest, NoRecordIsBuiltBeforeTheSessionTrackerStarts) {
    // Ends the engine under which SetUp started the tracker and does not start the tracker again.
    // The early purchase is then dropped and not kept for later, so only "late" arrives.
    Restart();
    LogRecorder log;
    LogPurchase("early");
    EXPECT_TRUE(Logged(log,
                       "[Orrivane.AnalyticsV2.OvAnalyticHelper.Log] STOP | The purchase record was not sent: "
                       "SessionTimeTracker instance has not been initialized."));
    SessionTimeTracker::Initialize();
    LogPurchase("late");
    WaitForPosts(1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().at(0)["pid"], "late");
}

}  // namespace
