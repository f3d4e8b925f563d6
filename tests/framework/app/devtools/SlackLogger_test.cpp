/*
 * Drives SlackLogger::Send against an in-process HTTP server that plays both the chat and the
 * realtime database. A report is a chain: the ts answered to the main message threads the reply,
 * and the ts answered to the reply threads the screenshot, while a flag is put into the database.
 * The test thread ticks the engine and the server's handlers fill Received under its lock; most
 * waits end on a line that the logger itself logs. The set of reported hashes belongs to the
 * process, so both fixtures clear it before each test. The second fixture is a release build, in
 * which the same call must leave no trace.
 */
#include "framework/app/devtools/SlackLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/AppFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServicesFixture.h"

namespace Orrivane::Core {
namespace {

constexpr const char* kToken = "abcd-1234567890123-1234567890123-abcdefghijklmnopqrstuvwx";

// What the loopback chat and database received.
struct Received {
    // Handlers run on the server's threads while the test reads on its own, so both sides take
    // this lock before touching the vectors.
    std::mutex lock;
    std::vector<httplib::Params> messages;
    std::vector<httplib::MultipartFormData> pictures;
    // Filled together with pictures, so the same index in both describes one upload.
    std::vector<std::string> uploadThreads;
    std::vector<std::string> flags;
};

class SlackLoggerTest : public testing_support::AppFixture {
protected:
    testing_support::LoopbackServer server_;
    Received received_;
    // The chat's answers to the main message and to the thread reply.
    std::vector<std::string> answers_ = {R"({"ok":true,"ts":"111.1"})", R"({"ok":true,"ts":"222.2"})"};
    std::vector<std::string> lines_;
    int hook_ = 0;

    // Routes are registered before the server starts, and the server starts before the settings
    // are shipped, because the settings carry its address.
    void SetUp() override {
        server_.routes().Post(
            "/api/chat.postMessage", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard guard(received_.lock);
                received_.messages.push_back(request.params);
                // The nth message gets the nth answer. With the two default answers a third
                // message would get an empty body, which holds no ts to thread on.
                const std::size_t at = received_.messages.size() - 1;
                response.set_content(at < answers_.size() ? answers_[at] : "", "application/json");
            });
        server_.routes().Post(
            "/api/files.upload", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard guard(received_.lock);
                received_.pictures.push_back(request.get_file_value("file"));
                // A missing form part reads as empty content, so an upload without thread_ts would
                // show up here as an empty string.
                received_.uploadThreads.push_back(request.get_file_value("thread_ts").content);
                response.set_content(R"({"ok":true})", "application/json");
            });
        server_.routes().Put(R"(/db/(.*))",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 std::lock_guard guard(received_.lock);
                                 // Path and body are joined, so one comparison checks both where
                                 // the flag went and what was written.
                                 received_.flags.push_back(request.path + "=" + request.body);
                                 response.set_content("1", "application/json");
                             });
        server_.Start();
        AppFixture::SetUp();
        ShipSettings(
            {{"ConsentPlatform", {{"updateDelay", 86400}}},
             {"endpoints", {{"chatApi", server_.Url("/api/")}, {"realtimeDatabase", server_.Url("/db")}}},
             {"secrets",
              {{"chatBotToken", kToken},
               {"chatChannel", "C0CHAN"},
               {"chatDeveloperId", "U0DEV"},
               {"chatExDeveloperIds", nlohmann::json::array({"U1", "U2"})}}}});
        // These values come back in the expected message text, in the username and, with dots
        // turned to underscores, in the flag's path.
        platform::Application::SetIdentity("1.4.0", "com.orrivane.jubilora", "Jubilora");
        platform::Screen::SetResolution(8, 12);
        // Reports are dropped when their hash is already in this static set. Several tests send
        // the same text, so a hash left by an earlier one in the process would silence them.
        SlackLogger::_reportedHashes.clear();
        // The hook captures this fixture, so TearDown has to remove it before lines_ is destroyed.
        hook_ = platform::Log::AddMessageHook([this](const std::string& text, const std::string&,
                                                     platform::LogType) { lines_.push_back(text); });
    }
    void TearDown() override {
        platform::Log::RemoveMessageHook(hook_);
        platform::Screen::SetResolution(1080, 1920);
        AppFixture::TearDown();
        // Stopped before the fixture's members go away, since the handlers write to received_ and
        // read answers_.
        server_.Stop();
    }

    // Runs frames, on the real clock as well, until `line` is logged `times` times; false after ten
    // seconds.
    bool RunUntilLogged(const std::string& line, std::ptrdiff_t times = 1) {
        // The line must match a whole logged text, and the count covers everything since lines_
        // was last cleared, including lines logged before the call. The tick moves the logger on;
        // the short sleep gives the server's threads time to answer.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            if (std::count(lines_.begin(), lines_.end(), line) >= times) {
                return true;
            }
            engine().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Runs a second of frames with the real clock, for requests that must not come.
    void Settle() {
        // Ticks and real sleeps alternate because a stray request needs both: frames for the
        // logger to send it and time for the server to record it.
        for (int i = 0; i < 100; ++i) {
            engine().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Takes the lock itself. The mutex is not recursive, so a test must not call this while it
    // holds its own guard.
    std::size_t MessageCount() {
        std::lock_guard guard(received_.lock);
        return received_.messages.size();
    }
};

// The attachments travel as JSON text inside a form field, which has to be present because the
// lookup is not checked.
nlohmann::json Attachments(const httplib::Params& fields) {
    return nlohmann::json::parse(fields.find("attachments")->second);
}

TEST_F(SlackLoggerTest, AReportPostsTheMessageTheThreadReplyAndOneScreenshotInTheReplysThread) {
    SlackLogger::Send("NullReference: the pad", "Pad.Update\nStage.Tick");
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End"));

    std::lock_guard guard(received_.lock);
    ASSERT_EQ(received_.messages.size(), 2U);
    const httplib::Params& main = received_.messages[0];
    EXPECT_EQ(main.find("token")->second, kToken);
    EXPECT_EQ(main.find("channel")->second, "C0CHAN");
    // The developer id is mentioned first, followed by the extra ids in the order of the settings.
    EXPECT_EQ(main.find("text")->second, "`Alert!`  `DEV`  Android  v1.4.0  Jubilora\n<@U0DEV> <@U1> <@U2>");
    EXPECT_EQ(main.count("thread_ts"), 0U);
    EXPECT_EQ(main.find("username")->second, "Jubilora");
    // Parsing into nlohmann::json sorts the members by name, so this dump gives color, text, title
    // whatever was sent. The order on the wire needs the check of the raw field below.
    EXPECT_EQ(Attachments(main).dump(),
              R"([{"color":"ff5040","text":"NullReference: the pad","title":"Exception type"}])");
    // The members keep the order color, title, text.
    EXPECT_EQ(main.find("attachments")->second.find(R"([{"color":"ff5040","title")"), 0U);

    const httplib::Params& reply = received_.messages[1];
    // The ts of the first canned answer, which places the reply under the main message.
    EXPECT_EQ(reply.find("thread_ts")->second, "111.1");
    const nlohmann::json details = Attachments(reply);
    ASSERT_EQ(details.size(), 4U);
    EXPECT_EQ(details[0]["title"], "Device Name");
    EXPECT_EQ(details[1]["title"], "Device Model");
    EXPECT_EQ(details[2]["title"], "Operating System");
    EXPECT_EQ(details[3]["title"], "Callstack");
    EXPECT_EQ(details[3]["text"], "Pad.Update\nStage.Tick");

    ASSERT_EQ(received_.pictures.size(), 1U);
    EXPECT_EQ(received_.pictures[0].filename, "screenshot.png");
    EXPECT_EQ(received_.pictures[0].content_type, "image/png");
    // A PNG signature begins with one non-text byte followed by the letters PNG, hence the offset
    // of 1.
    EXPECT_EQ(received_.pictures[0].content.substr(1, 3), "PNG");
    // The ts answered to the reply, not the 111.1 of the main message.
    EXPECT_EQ(received_.uploadThreads[0], "222.2");
    EXPECT_TRUE(std::filesystem::exists(platform::Paths::persistentDataPath() / "screen_shot.png"));
    ASSERT_EQ(received_.flags.size(), 1U);
    EXPECT_EQ(received_.flags[0], "/db/error_log/com_orrivane_jubilora/aos/1_4_0.json=1");
}

TEST_F(SlackLoggerTest, TheSameCallStackIsReportedOncePerProcess) {
    SlackLogger::Send("first", "Same.Place");
    // Only the text differs; the equal call stack makes it a repeat. One report is a main message
    // and a reply, hence the two messages expected below.
    SlackLogger::Send("second", "Same.Place");
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End"));
    Settle();
    EXPECT_EQ(MessageCount(), 2U);
}

TEST_F(SlackLoggerTest, ErrorsWithoutACallStackAreToldApartByTheirText) {
    // Two reports get through and each posts two messages, so four answers are needed. With the
    // default two, the second report's main message would get an empty body and never reach its
    // End line.
    answers_.assign(4, R"({"ok":true,"ts":"111.1"})");
    SlackLogger::Send("The stage record is broken", "");
    SlackLogger::Send("The stage record is broken", "");
    SlackLogger::Send("The trigger file is broken", "");
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End", 2));
    Settle();
    // Three sends, one of them a repeat, leave two reports of two messages each.
    EXPECT_EQ(MessageCount(), 4U);
}

TEST_F(SlackLoggerTest, WithoutAChatAddressNothingIsPostedButTheFlagIsRaised) {
    ShipSettings({{"ConsentPlatform", {{"updateDelay", 86400}}},
                  {"endpoints", {{"realtimeDatabase", server_.Url("/db")}}},
                  {"secrets", {{"chatBotToken", kToken}, {"chatChannel", "C0CHAN"}}}});
    SlackLogger::Send("The stage record is broken", "");
    Settle();
    // Counted before the guard below is taken, because MessageCount locks the same mutex.
    EXPECT_EQ(MessageCount(), 0U);
    std::lock_guard guard(received_.lock);
    EXPECT_EQ(received_.flags.size(), 1U);
}

TEST_F(SlackLoggerTest, ALoggedErrorReachesTheChatThroughTheAppsHook) {
    // Send is not called here: the report has to come from the logged error alone.
    platform::Log::Error("The stage record is broken");
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End"));
    std::lock_guard guard(received_.lock);
    EXPECT_EQ(Attachments(received_.messages[0])[0]["text"], "The stage record is broken");
}

TEST_F(SlackLoggerTest, AnAnswerThatDidNotTakeTheMessageSendsNoReplyAndNoPicture) {
    // A refusal, an acceptance with an empty ts and a body that is not JSON. The first two end in
    // the same log line, the last in the parse failure.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"ok":false,"error":"invalid_auth"})", "SEND_TO_SLACK] Failed to send main message."},
        {R"({"ok":true,"ts":""})", "SEND_TO_SLACK] Failed to send main message."},
        {"<html>busy</html>", "SEND_TO_SLACK] Failed to parse thread ts"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        {
            // The guard ends with this block. Held any longer, it would block the handler that has
            // to answer the next message.
            std::lock_guard guard(received_.lock);
            received_.messages.clear();
            // Clearing the messages restarts the answer index at 0, so this single answer goes to
            // the main message of each round.
            answers_ = {cases[i].first};
        }
        // The first two cases wait for the same line; without this the second would be satisfied
        // by the line of the first.
        lines_.clear();
        // A new stack for each round, because a repeated one would be dropped as already reported.
        SlackLogger::Send("error", "Stack." + std::to_string(i));
        ASSERT_TRUE(RunUntilLogged(cases[i].second));
        Settle();
        std::lock_guard guard(received_.lock);
        EXPECT_EQ(received_.messages.size(), 1U);
        EXPECT_TRUE(received_.pictures.empty());
    }
}

TEST_F(SlackLoggerTest, AFailedRequestIsNotReportedAgain) {
    // With nothing listening, the post itself fails. One hash at the end means that the failure,
    // although logged, did not become a report of its own.
    server_.Stop();
    SlackLogger::Send("error", "Unreachable.Chat");
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] Failed to send main message."));
    Settle();
    EXPECT_EQ(SlackLogger::_reportedHashes.size(), 1U);
}

TEST_F(SlackLoggerTest, AnAnzuErrorReachesTheChatButRaisesNoFlag) {
    SlackLogger::Send("ANZU sdk failed", "Anzu.Init");
    // Reaching End shows that the chat part ran in full, so the empty flag list is not just a
    // report that never started.
    ASSERT_TRUE(RunUntilLogged("SEND_TO_SLACK] End"));
    std::lock_guard guard(received_.lock);
    EXPECT_TRUE(received_.flags.empty());
}

// A release build with the chat and the database set: nothing may reach them.
class SlackLoggerReleaseTest : public testing_support::ServicesFixture {
protected:
    testing_support::LoopbackServer server_;
    // Raised on the server's threads and read on the test's, hence atomic.
    std::atomic<int> requests_ = 0;

    void SetUp() override {
        // Runs ahead of route matching, so a request to any path is counted although no route is
        // registered. Unhandled lets the server go on as usual.
        server_.routes().set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requests_;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server_.Start();
        ServicesFixture::SetUp();
        ShellTypes::Register();
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": false}})");
        ShipSettings(
            {{"endpoints", {{"chatApi", server_.Url("/api/")}, {"realtimeDatabase", server_.Url("/db")}}},
             {"secrets", {{"chatBotToken", kToken}, {"chatChannel", "C0CHAN"}}}});
        SlackLogger::_reportedHashes.clear();
    }
};

TEST_F(SlackLoggerReleaseTest, SendsNothing) {
    // Guards the test's premise: in a development build the checks below would be about something
    // else.
    ASSERT_FALSE(BuildTools::BuildSetting::IS_DEV());
    SlackLogger::Send("error", "Release.Stack");
    for (int i = 0; i < 100; ++i) {
        engine().Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(requests_.load(), 0);
    // Not even the hash is kept, so a release build turns back before the report is recorded, not
    // just before it is posted.
    EXPECT_TRUE(SlackLogger::_reportedHashes.empty());
    EXPECT_FALSE(std::filesystem::exists(platform::Paths::persistentDataPath() / "screen_shot.png"));
}

}  // namespace
}  // namespace Orrivane::Core
