/*
 * Runs the server logger against a local log server and checks what it posts, what it keeps on
 * disk and how it recovers from failed exchanges. Ad-revenue records collect in a stack that
 * leaves as one post at the tenth record, while a purchase record goes out by itself. The tests
 * steer the server's answer, then wait for posts, log lines or the stack count, because the
 * exchange runs apart from the test. Placements numbered p0, p1 and so on show which records
 * travelled and in what order.
 */
#include "framework/analytics/Server/Logger.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/app/FileSaveUtil.h"
#include "tests/framework/analytics/LogServerFixture.h"
#include "tests/framework/analytics/RefusingPort.h"

namespace {

using Orrivane::Analytics::Server::Logger;
using Orrivane::Analytics::Server::Model::IaaData;
using Orrivane::Analytics::Server::Model::IapData;
using Orrivane::Core::FileSaveUtil;
using platform::testing::LogRecorder;

constexpr const char* kErrorPrefix = "[Orrivane.Analytics.Server.Logger] ERROR : ";

using Answer = testing_support::LogServerAnswer;

class LoggerTest : public testing_support::LogServerFixture {
protected:
    // Stacks ad-revenue records whose placements are "p<first>" to "p<first + count - 1>".
    static void StackAdRevenue(int first, int count) {
        for (int index = first; index < first + count; ++index) {
            IaaData data;
            data.placement = "p" + std::to_string(index);
            // A quarter has an exact binary form, so the value still equals 0.25 after going from
            // float to JSON and back.
            data.revenue = 0.25f;
            Logger::Log(data);
        }
    }
    static std::vector<std::string> Placements(const nlohmann::ordered_json& post) {
        std::vector<std::string> placements;
        for (const auto& record : post["data"]) {
            placements.push_back(record["placement"].get<std::string>());
        }
        return placements;
    }
    static std::vector<std::string> Placements(int first, int count) {
        std::vector<std::string> placements;
        for (int index = first; index < first + count; ++index) {
            placements.push_back("p" + std::to_string(index));
        }
        return placements;
    }
};

TEST_F(LoggerTest, TheTenthAdRevenueRecordSendsTheStackAsOnePost) {
    StackAdRevenue(0, 9);
    EXPECT_EQ(StackCount(), "9");
    StackAdRevenue(9, 1);
    WaitForPosts(1);
    const nlohmann::ordered_json post = Posts().front();
    std::vector<std::string> members;
    for (const auto& [key, value] : post.items()) {
        members.push_back(key);
    }
    // The ordered JSON type keeps the members as they came, so this also fixes their order in the
    // post.
    EXPECT_EQ(members, (std::vector<std::string>{"api_v", "bundle_id", "t_id", "data"}));
    EXPECT_EQ(post["api_v"], 241210);
    EXPECT_EQ(post["bundle_id"], "com.orrivane.jubilora");
    EXPECT_EQ(post["t_id"], "_iaa");
    EXPECT_EQ(Placements(post), Placements(0, 10));
    EXPECT_EQ(post["data"][0]["revenue"], 0.25);
    EXPECT_EQ(StackCount(), "0");
    // The rows stay on disk until they are overwritten; the tenth never was one.
    EXPECT_EQ(nlohmann::json::parse(FileSaveUtil::Load("lg_pfs_iaa_8", true, true))["placement"], "p8");
    EXPECT_FALSE(FileSaveUtil::Exists("lg_pfs_iaa_9", true));
}

TEST_F(LoggerTest, AStackCollectsRecordsOfSeveralRuns) {
    StackAdRevenue(0, 4);
    Restart();
    StackAdRevenue(4, 1);
    EXPECT_EQ(StackCount(), "5");
    StackAdRevenue(5, 5);
    WaitForPosts(1);
    EXPECT_EQ(Placements(Posts().front()), Placements(0, 10));
    EXPECT_EQ(StackCount(), "0");
}

TEST_F(LoggerTest, CodeEightEightEightSwitchesTheNamedTableOffUntilTheNextStart) {
    SetAnswer({.body = R"({"tm":"","table":"_iaa","code":888,"msg":"off"})"});
    StackAdRevenue(0, 10);
    WaitForPosts(1);
    SetAnswer({});
    // A purchase record still goes: only the ad-revenue table is off.
    Logger::Log(IapData{});
    // The second post shows that the first answer, with its code 888, has been read, so the
    // records stacked next meet a table that is already off.
    WaitForPosts(2);
    // Twelve records would pass the limit of ten and cause a post if the table were still on.
    StackAdRevenue(10, 12);
    EXPECT_EQ(StackCount(), "0");
    // Row 0 still holds p0 from the sent batch; had the dropped records been stacked, p10 would
    // have replaced it.
    EXPECT_EQ(nlohmann::json::parse(FileSaveUtil::Load("lg_pfs_iaa_0", true, true))["placement"], "p0");
    Restart();
    StackAdRevenue(10, 1);
    EXPECT_EQ(StackCount(), "1");
    EXPECT_EQ(Posts().size(), 2u);
}

// The log server fails the first exchange: the batch goes back to the stack and the service refuses new
// envelopes; a retry after the pause is answered, the batch leaves with it, and the service is in use again.
TEST_F(LoggerTest, AFailedBatchReturnsToTheStackAndLeavesWithTheRetry) {
    LogRecorder log;
    SetAnswer({.status = 500});
    StackAdRevenue(0, 10);
    WaitFor([&] { return Logged(log, std::string(kErrorPrefix) + "HTTP 500"); }, "the failure's error line");
    WaitFor([&] { return StackCount() == "10"; }, "the batch back in the stack");
    // The answer changes only after the batch is back in the stack, so the first exchange is
    // certain to have failed.
    SetAnswer({});
    WaitFor(&Logger::InService, "the service back in use");
    EXPECT_EQ(StackCount(), "0");
    Logger::Log(IapData{});
    WaitFor([&] { return Posts().back()["t_id"] == "_iap"; }, "the purchase record");
    // Every post before the purchase was the same batch: the refused one and its retries.
    const std::vector<nlohmann::ordered_json> posts = Posts();
    // At least the failed post, one successful retry and the purchase; further retries may have
    // failed before the answer changed.
    ASSERT_GE(posts.size(), 3u);
    for (std::size_t index = 0; index + 1 < posts.size(); ++index) {
        EXPECT_EQ(Placements(posts[index]), Placements(0, 10));
    }
}

TEST_F(LoggerTest, EveryExchangeOutcomeTellsWhetherTheBatchLeft) {
    const struct {
        const char* name;
        Answer answer;
        bool refused;
        bool fails;
        // The stack count after one more record: 1 when the batch left, 11 when its ten records
        // came back, 0 when the table was switched off.
        const char* nextStack;
    } cases[] = {
        {"answered", {}, false, false, "1"},
        {"error status", {.status = 500}, false, true, "11"},
        {"time-out", {.stallSeconds = 3}, false, true, "11"},
        {"refused connection", {}, true, true, "11"},
        {"not the answer object", {.body = "<html>busy</html>"}, false, true, "11"},
        {"888 by number", {.body = R"({"table":"0","code":888})"}, false, false, "0"},
        {"888 for no table", {.body = R"({"table":"7","code":888})"}, false, false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the stack of a failed case out of the next one.
        platform::Paths::SetPersistentDataPath(folder() / c.name);
        const testing_support::RefusingPort refusing;
        ShipServerLog(c.refused ? refusing.Url(kLogPath) : server.Url(kLogPath));
        Restart();
        SetAnswer(c.answer);
        LogRecorder log;
        // The server's posts add up over the cases, so the waits below count from here.
        const std::size_t before = Posts().size();
        StackAdRevenue(0, 10);
        if (c.fails) {
            WaitFor([&] { return Logged(log, kErrorPrefix); }, "the failure's error line");
            WaitFor([&] { return StackCount() == "10"; }, "the batch back in the stack");
        } else {
            // A purchase record after the batch leaves only once the batch's answer has been read.
            WaitForPosts(before + 1);
            Logger::Log(IapData{});
            WaitForPosts(before + 2);
        }
        StackAdRevenue(10, 1);
        EXPECT_EQ(StackCount(), c.nextStack);
        EXPECT_EQ(Logged(log, kErrorPrefix), c.fails);
    }
}

TEST_F(LoggerTest, ACustomEventObjectIsWrittenAsValidJsonWithoutItsNullMembers) {
    // The text needs its quote and backslash escaped, and the count is 2^53 + 1, which a double
    // cannot hold, so it has to stay a string.
    nlohmann::ordered_json map = {
        {"event_name", "quote"},       {"cohort", "3"}, {"text", "a\"b\\"}, {"absent", nullptr},
        {"count", "9007199254740993"}, {"ratio", 2.5}};
    Logger::LogBigQuery(map, true);
    WaitForPosts(1);
    const nlohmann::ordered_json post = Posts().front();
    ASSERT_FALSE(post.is_discarded());
    EXPECT_EQ(post["t_id"], "_ga");
    map.erase("absent");
    EXPECT_EQ(post["data"], nlohmann::ordered_json::array({map}));
}

}  // namespace
