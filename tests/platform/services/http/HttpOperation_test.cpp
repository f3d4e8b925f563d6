/*
 * Checks requests that run on worker threads while frame code polls an HttpOperation handle.
 * HttpClient::Start returns at once, a worker carries out the exchange, and the answer shows in
 * the handle only when the engine ticks. The tests therefore alternate short real sleeps, which
 * let workers progress, with ticks, which deliver. They also cover aborting, engine shutdown, the
 * joining of finished workers and a forked child. HttpWorkers::Count serves as the view of which
 * workers are still held, finished ones included until they are joined.
 */
#include "platform/services/http/HttpOperation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/services/http/HttpClient.h"
#include "platform/services/http/HttpWorkers.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/LoopbackServer.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

class HttpOperationTest : public testing::CoreTest {
protected:
    testing_support::LoopbackServer server;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();

    void SetUp() override {
        CoreTest::SetUp();
        server.routes().Get("/versions.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"Locale":3})", "application/json");
        });
        server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content("down", "text/plain");
        });
        server.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Long enough that no test here sees the answer; they end by abort or shutdown first.
            server.Stall(5.0);
            response.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        // The engine goes first, which stops and joins workers still on "/slow", before the base
        // fixture and the server are taken down. After the shutdown test the pointer is already
        // empty and reset does nothing.
        engine.reset();
        CoreTest::TearDown();
    }

    // Ticks frames, giving the worker real time between them, until `operation` is done (bounded).
    bool TickUntilDone(const HttpOperation& operation) {
        // The bound turns a lost answer into a failed assertion after at least 1000 x 2 ms = 2
        // seconds instead of a hang.
        for (int i = 0; i < 1000 && !operation.isDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine->Tick();
        }
        return operation.isDone();
    }
};

TEST_F(HttpOperationTest, TheAnswerAppearsOnlyAtTheStartOfALaterFrame) {
    const HttpOperation operation = HttpClient::Start(HttpRequest::Get(server.Url("/versions.json")));
    // The loopback exchange is long over by now, yet frame code must not see it mid-frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // No tick has run since Start, so the handle must still show its initial values even though
    // the worker has had its time.
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(operation.result(), HttpResult::InProgress);
    EXPECT_EQ(operation.responseCode(), 0);
    ASSERT_TRUE(TickUntilDone(operation));
    EXPECT_EQ(operation.result(), HttpResult::Success);
    EXPECT_EQ(operation.responseCode(), 200);
    EXPECT_EQ(operation.text(), R"({"Locale":3})");
    EXPECT_EQ(operation.error(), "");
}

TEST_F(HttpOperationTest, ATaskPollingEachFrameResumesWithTheAnswer) {
    const HttpOperation operation = HttpClient::Start(HttpRequest::Get(server.Url("/missing")));
    int frameDone = 0;
    // The operation and the counter are passed as parameters, not captured: a coroutine's frame
    // keeps its parameters, but captures live in the lambda object. Both references point to
    // locals that outlive the ticking below.
    auto waiter = [](const HttpOperation& polled, int& frame) -> Task<void> {
        co_await Tasks::WaitUntil([&polled] { return polled.isDone(); });
        frame = Time::frameCount();
    };
    waiter(operation, frameDone).Forget();
    ASSERT_TRUE(TickUntilDone(operation));
    // The loop stops right after the tick that completes the operation, so a set frame number
    // shows that the task resumed within that same tick.
    EXPECT_GT(frameDone, 0);
    EXPECT_EQ(operation.result(), HttpResult::ProtocolError);
    EXPECT_EQ(operation.responseCode(), 503);
    EXPECT_EQ(operation.text(), "down");
    EXPECT_EQ(operation.error(), "HTTP 503");
}

TEST_F(HttpOperationTest, AbortEndsTheRequestAtOnceAndNoLaterAnswerReplacesIt) {
    const HttpOperation operation = HttpClient::Start(HttpRequest::Get(server.Url("/slow")));
    engine->RunFrames(3);
    // Copies share one request: aborting through the copy must show in the original handle.
    HttpOperation copy = operation;
    copy.Abort();
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(operation.result(), HttpResult::Aborted);
    EXPECT_EQ(operation.error(), "Request aborted");
    // At least 100 ms of real time with 50 ticks gives the stopped worker every chance to post
    // something late.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine->Tick();
    }
    EXPECT_EQ(operation.result(), HttpResult::Aborted);
    EXPECT_EQ(operation.text(), "");
}

TEST_F(HttpOperationTest, EngineShutdownStopsAndJoinsEveryWorkerPromptly) {
    const HttpOperation first = HttpClient::Start(HttpRequest::Get(server.Url("/slow")));
    const HttpOperation second = HttpClient::Start(HttpRequest::Get(server.Url("/slow")));
    engine->RunFrames(2);
    EXPECT_EQ(HttpWorkers::Count(), 2);
    const Clock::time_point start = Clock::now();
    engine.reset();
    // Far below the 5 second stall, so passing means the workers were interrupted rather than
    // waited out.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
    EXPECT_EQ(HttpWorkers::Count(), 0);
    // Shutdown ends the workers without completing their operations, and the handles can still be
    // read once the engine is gone.
    EXPECT_FALSE(first.isDone());
    EXPECT_FALSE(second.isDone());
}

TEST_F(HttpOperationTest, FinishedWorkersAreJoinedWhenTheNextRequestStarts) {
    const HttpOperation first = HttpClient::Start(HttpRequest::Get(server.Url("/versions.json")));
    ASSERT_TRUE(TickUntilDone(first));
    // The worker posts before it marks itself finished; give it that moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const HttpOperation second = HttpClient::Start(HttpRequest::Get(server.Url("/versions.json")));
    // Without the join at the second Start the count would be 2, since the finished first worker
    // stays counted until then.
    EXPECT_EQ(HttpWorkers::Count(), 1);
    ASSERT_TRUE(TickUntilDone(second));
}

// A child forked while the parent still holds a finished worker, and one still running, starts with no
// workers of its own and can make requests of its own.
TEST_F(HttpOperationTest, AForkedChildStartsWithoutTheParentsWorkers) {
    // The slow request has to start first. Starting it after the other had finished would join
    // that worker, and the count below would be 1 instead of 2.
    const HttpOperation running = HttpClient::Start(HttpRequest::Get(server.Url("/slow")));
    const HttpOperation finished = HttpClient::Start(HttpRequest::Get(server.Url("/versions.json")));
    ASSERT_TRUE(TickUntilDone(finished));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(HttpWorkers::Count(), 2);
    const int child = RunInChild([this] {
        if (HttpWorkers::Count() != 0) {
            return 1;
        }
        // The server's threads stay in the parent, as fork carries over only the calling thread,
        // so the parent answers this request over loopback.
        const HttpOperation own = HttpClient::Start(HttpRequest::Get(server.Url("/versions.json")));
        return TickUntilDone(own) && own.text() == R"({"Locale":3})" ? 0 : 2;
    });
    EXPECT_EQ(child, 0) << "1 the parent's workers came along, 2 the child's own request failed";
}

}  // namespace
}  // namespace platform
