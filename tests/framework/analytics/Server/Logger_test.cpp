#include "framework/analytics/Server/Logger.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsTypes.h"
#include "framework/app/FileSaveUtil.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/MainThread.h"
#include "tests/framework/analytics/RefusingPort.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServicesFixture.h"

namespace {

using Orrivane::Analytics::Server::Logger;
using Orrivane::Analytics::Server::Model::IaaData;
using Orrivane::Analytics::Server::Model::IapData;
using Orrivane::Core::FileSaveUtil;
using platform::testing::LogRecorder;

constexpr const char* kPath = "/write_to_bigqueryV2";
constexpr const char* kErrorPrefix = "[Orrivane.Analytics.Server.Logger] ERROR : ";

// How the loopback log server answers the next posts.
struct Answer {
    int status = 200;
    std::string body = R"({"tm":"","table":"","code":200,"msg":"ok"})";
    double stallSeconds = 0;
};

// The log server on a loopback port, and a run of the application that ends and starts again: the server
// log lives from its first record to the end of the engine it started under.
class LoggerTest : public testing_support::ServicesFixture {
protected:
    testing_support::LoopbackServer server;

    void SetUp() override {
        ServicesFixture::SetUp();
        Orrivane::Analytics::AnalyticsTypes::Register();
        platform::Application::SetIdentity("1.0.0", "com.orrivane.jubilora", "Jubilora");
        WriteAsset(
            "Resources/Orrivane/TelemetrySettings.json",
            R"({"type": "Orrivane.Analytics.TelemetrySettings", "fields": {"_serverLogTimeout": 0.5}})");
        server.routes().Post(kPath, [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer;
            {
                const std::lock_guard lock(mutex_);
                posts_.push_back(nlohmann::ordered_json::parse(request.body, nullptr, false));
                answer = answer_;
            }
            server.Stall(answer.stallSeconds);
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        server.Start();
        ShipSettings({{"endpoints", {{"serverLog", server.Url(kPath)}}}});
        run_ = std::make_unique<platform::Engine>();
    }
    void TearDown() override {
        run_.reset();
        server.Stop();
        ServicesFixture::TearDown();
    }

    // The application ends and starts again.
    void Restart() {
        run_.reset();
        run_ = std::make_unique<platform::Engine>();
    }
    void SetAnswer(Answer answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    std::vector<nlohmann::ordered_json> Posts() {
        const std::lock_guard lock(mutex_);
        return posts_;
    }
    // Waits, delivering the other threads' log lines, until `done` holds; fails naming `what` after 10 s.
    static void WaitFor(const std::function<bool()>& done, const std::string& what) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            platform::MainThread::Drain();
            if (done()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "timed out waiting for " << what;
    }
    void WaitForPosts(std::size_t count) {
        WaitFor([&] { return Posts().size() >= count; }, std::to_string(count) + " posts");
    }
    static std::string StackCount() { return FileSaveUtil::Load("lg_pfs_iaa", true, true); }
    // Stacks ad-revenue records whose placements are "p<first>" to "p<first + count - 1>".
    static void StackAdRevenue(int first, int count) {
        for (int index = first; index < first + count; ++index) {
            IaaData data;
            data.placement = "p" + std::to_string(index);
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
    static bool Logged(const LogRecorder& log, const std::string& text) {
        for (const auto& message : log.messages()) {
            if (message.text.starts_with(text)) {
                return true;
            }
        }
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<nlohmann::ordered_json> posts_;
    Answer answer_;
    std::unique_ptr<platform::Engine> run_;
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
    WaitForPosts(2);
    StackAdRevenue(10, 12);
    EXPECT_EQ(StackCount(), "0");
    EXPECT_EQ(nlohmann::json::parse(FileSaveUtil::Load("lg_pfs_iaa_0", true, true))["placement"], "p0");
    Restart();
    StackAdRevenue(10, 1);
    EXPECT_EQ(StackCount(), "1");
    EXPECT_EQ(Posts().size(), 2u);
}

// The log server fails the first exchange: the batch goes back to the stack and the service refuses new
// envelopes; the retry after the pause is answered, and the batch leaves exactly once.
TEST_F(LoggerTest, AFailedBatchReturnsToTheStackAndLeavesOnceWithTheRetry) {
    LogRecorder log;
    SetAnswer({.status = 500});
    StackAdRevenue(0, 10);
    WaitFor([&] { return Logged(log, std::string(kErrorPrefix) + "HTTP 500"); }, "the failure's error line");
    WaitFor([&] { return StackCount() == "10"; }, "the batch back in the stack");
    SetAnswer({});
    WaitForPosts(2);
    EXPECT_EQ(Placements(Posts()[1]), Placements(0, 10));
    EXPECT_EQ(StackCount(), "0");
    // Back in use: the next envelope goes straight out, and nothing went twice before it.
    Logger::Log(IapData{});
    WaitForPosts(3);
    EXPECT_EQ(Posts()[2]["t_id"], "_iap");
}

TEST_F(LoggerTest, EveryExchangeOutcomeTellsWhetherTheBatchLeft) {
    const struct {
        const char* name;
        Answer answer;
        bool refused;
        bool fails;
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
        platform::Paths::SetPersistentDataPath(folder() / c.name);
        const testing_support::RefusingPort refusing;
        ShipSettings({{"endpoints", {{"serverLog", c.refused ? refusing.Url(kPath) : server.Url(kPath)}}}});
        Restart();
        SetAnswer(c.answer);
        LogRecorder log;
        const std::size_t before = Posts().size();
        StackAdRevenue(0, 10);
        if (c.fails) {
            WaitFor([&] { return Logged(log, kErrorPrefix); }, "the failure's error line");
            WaitFor([&] { return StackCount() == "10"; }, "the batch back in the stack");
        } else {
            WaitForPosts(before + 1);
            WaitFor([&] { return StackCount() == "0"; }, "the stack emptied");
        }
        StackAdRevenue(10, 1);
        EXPECT_EQ(StackCount(), c.nextStack);
        EXPECT_EQ(Logged(log, kErrorPrefix), c.fails);
    }
}

TEST_F(LoggerTest, ACustomEventObjectIsWrittenAsValidJsonWithoutItsNullMembers) {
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
