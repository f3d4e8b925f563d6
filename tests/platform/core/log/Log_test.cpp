#include "platform/core/log/Log.h"

#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/loop/MainThread.h"
#include "tests/support/CoreFixture.h"

namespace logtest {
// A project-style exception in a named namespace, to see the demangled name in the text.
struct ParkClosed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace logtest

namespace platform {
namespace {

using testing::CoreTest;
using testing::LogRecorder;

class LogTest : public CoreTest {};

// On the main thread a message reaches the hooks at once, with its type and an empty stack trace.
TEST_F(LogTest, MainThreadMessagesReachHooksAtOnce) {
    LogRecorder recorder;
    Log::Info("park opened");
    Log::Warning("queue long");
    Log::Error("pad missing");

    ASSERT_EQ(recorder.messages().size(), 3u);
    EXPECT_EQ(recorder.messages()[0].text, "park opened");
    EXPECT_EQ(recorder.messages()[0].type, LogType::Info);
    EXPECT_EQ(recorder.messages()[0].stackTrace, "");
    EXPECT_EQ(recorder.messages()[1].text, "queue long");
    EXPECT_EQ(recorder.messages()[1].type, LogType::Warning);
    EXPECT_EQ(recorder.messages()[2].text, "pad missing");
    EXPECT_EQ(recorder.messages()[2].type, LogType::Error);
}

// A worker's message waits for the main thread's drain, and is then delivered once, on the main thread.
TEST_F(LogTest, WorkerMessagesReachHooksOnlyAtTheDrain) {
    std::vector<bool> onMainThread;
    const int hook = Log::AddMessageHook([&](const std::string&, const std::string&, LogType) {
        onMainThread.push_back(MainThread::IsMainThread());
    });
    LogRecorder recorder;

    std::thread worker([] {
        Log::Warning("from the session tracker");
        Log::Error("from the log sender");
    });
    worker.join();
    EXPECT_TRUE(recorder.messages().empty());

    MainThread::Drain();
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0].text, "from the session tracker");
    EXPECT_EQ(recorder.messages()[0].type, LogType::Warning);
    EXPECT_EQ(recorder.messages()[1].text, "from the log sender");
    EXPECT_EQ(recorder.messages()[1].type, LogType::Error);
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));

    MainThread::Drain();
    EXPECT_EQ(recorder.messages().size(), 2u);
    Log::RemoveMessageHook(hook);
}

// The filter drops what is less severe than its minimum, from every thread, before the console and the hooks.
TEST_F(LogTest, FilterDropsLessSevereMessages) {
    LogRecorder recorder;
    Log::SetFilter(LogType::Warning);
    EXPECT_EQ(Log::filter(), LogType::Warning);

    Log::Info("dropped");
    Log::Warning("kept warning");
    Log::Error("kept error");
    Log::Exception(std::runtime_error("kept exception"));
    std::thread([] { Log::Info("dropped on a worker"); }).join();
    MainThread::Drain();

    ASSERT_EQ(recorder.messages().size(), 3u);
    EXPECT_EQ(recorder.messages()[0].text, "kept warning");
    EXPECT_EQ(recorder.messages()[1].text, "kept error");
    EXPECT_EQ(recorder.messages()[2].type, LogType::Exception);

    Log::SetFilter(LogType::Exception);
    Log::Error("dropped error");
    Log::Exception(std::logic_error("kept"));
    EXPECT_EQ(recorder.messages().size(), 4u);
    EXPECT_EQ(recorder.messages()[3].type, LogType::Exception);

    Log::SetFilter(LogType::Info);
    Log::Info("kept again");
    EXPECT_EQ(recorder.messages().size(), 5u);
}

// The person running the program asked for every line: the app object's release rule, which keeps only
// errors, leaves that choice alone until it is unpinned.
TEST_F(LogTest, APinnedFilterWinsOverLaterSettings) {
    LogRecorder recorder;
    Log::PinFilter(LogType::Info);
    Log::SetFilter(LogType::Error);
    Log::Info("kept");
    EXPECT_EQ(Log::filter(), LogType::Info);
    Log::PinFilter(std::nullopt);
    Log::SetFilter(LogType::Error);
    Log::Info("dropped");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, "kept");
}

// A removed hook hears nothing more, including worker messages that were already waiting for the drain.
TEST_F(LogTest, RemovedHooksStaySilent) {
    int removedCalls = 0;
    const int removed =
        Log::AddMessageHook([&](const std::string&, const std::string&, LogType) { ++removedCalls; });
    LogRecorder recorder;

    Log::Info("before removal");
    EXPECT_EQ(removedCalls, 1);

    std::thread([] { Log::Error("waiting for the drain"); }).join();
    Log::RemoveMessageHook(removed);
    Log::Info("after removal");
    MainThread::Drain();

    EXPECT_EQ(removedCalls, 1);
    ASSERT_EQ(recorder.messages().size(), 3u);
    EXPECT_EQ(recorder.messages()[2].text, "waiting for the drain");

    Log::RemoveMessageHook(removed);  // a second removal is harmless
    Log::RemoveMessageHook(987654);   // as is an unknown id
}

// A hook removed by an earlier hook of the same message is not called for it.
TEST_F(LogTest, HookRemovedDuringDeliveryIsSkipped) {
    int secondCalls = 0;
    int second = 0;
    const int first = Log::AddMessageHook(
        [&](const std::string&, const std::string&, LogType) { Log::RemoveMessageHook(second); });
    second = Log::AddMessageHook([&](const std::string&, const std::string&, LogType) { ++secondCalls; });

    Log::Info("the first hook removes the second");
    EXPECT_EQ(secondCalls, 0);
    Log::RemoveMessageHook(first);
}

// A hook that logs does not recurse: its message reaches the hooks at the next drain.
TEST_F(LogTest, MessagesLoggedByHooksWaitForTheNextDrain) {
    LogRecorder recorder;
    int echoes = 0;
    const int echo = Log::AddMessageHook([&](const std::string& text, const std::string&, LogType) {
        ++echoes;
        Log::Info("echo of " + text);
    });

    Log::Info("ping");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(echoes, 1);
    MainThread::Drain();
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[1].text, "echo of ping");
    // The echo hook heard its own echo and echoed once more, for the next frame: one step per drain.
    EXPECT_EQ(echoes, 2);

    Log::RemoveMessageHook(echo);
    MainThread::Drain();
    ASSERT_EQ(recorder.messages().size(), 3u);
    EXPECT_EQ(recorder.messages()[2].text, "echo of echo of ping");
    MainThread::Drain();
    EXPECT_EQ(recorder.messages().size(), 3u);
}

// A hook that throws is reported on the console and does not keep the message from the other hooks.
TEST_F(LogTest, ThrowingHookDoesNotStopTheOthers) {
    const int thrower = Log::AddMessageHook(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("reporter down"); });
    LogRecorder recorder;
    Log::SetConsoleOutput(true);
    ::testing::internal::CaptureStderr();
    Log::Error("crash");
    const std::string console = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(recorder.messages().size(), 1u);
    EXPECT_NE(console.find("[Error] crash\n"), std::string::npos);
    EXPECT_NE(console.find("A log hook threw std::runtime_error: reporter down"), std::string::npos);
    Log::RemoveMessageHook(thrower);
}

// Exceptions read "<type>: <what>", with the demangled type name; others than std::exception get a fixed
// text.
TEST_F(LogTest, ExceptionTextNamesTheType) {
    LogRecorder recorder;
    Log::Exception(std::runtime_error("boom"));
    Log::Exception(logtest::ParkClosed("gate locked"));
    try {
        throw std::out_of_range("index 9");
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    try {
        throw 42;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    Log::Exception(std::exception_ptr());

    ASSERT_EQ(recorder.messages().size(), 5u);
    EXPECT_EQ(recorder.messages()[0].text, "std::runtime_error: boom");
    EXPECT_EQ(recorder.messages()[1].text, "logtest::ParkClosed: gate locked");
    EXPECT_EQ(recorder.messages()[2].text, "std::out_of_range: index 9");
    EXPECT_EQ(recorder.messages()[3].text, "UnknownException: an exception that is not a std::exception");
    EXPECT_EQ(recorder.messages()[4].text, "std::exception_ptr: empty, no exception was caught");
    for (const auto& message : recorder.messages()) {
        EXPECT_EQ(message.type, LogType::Exception);
        EXPECT_EQ(message.stackTrace, "");
    }
}

// The console line is "[<type>] <text>", and turning the console off silences it without silencing the hooks.
TEST_F(LogTest, ConsoleEchoCanBeTurnedOff) {
    LogRecorder recorder;
    Log::SetConsoleOutput(true);
    ::testing::internal::CaptureStderr();
    Log::Info("hello");
    Log::Warning("careful");
    Log::Exception(std::runtime_error("bad"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[Info] hello\n[Warning] careful\n[Exception] std::runtime_error: bad\n");

    Log::SetConsoleOutput(false);
    ::testing::internal::CaptureStderr();
    Log::Error("quiet");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(recorder.messages().size(), 4u);
}

// Several workers logging at once: every console line is whole, and the hooks get every message, each
// worker's in its order.
TEST_F(LogTest, ConcurrentLoggingKeepsLinesWholeAndOrdered) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    LogRecorder recorder;
    Log::SetConsoleOutput(true);
    ::testing::internal::CaptureStderr();
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                Log::Info("worker " + std::to_string(t) + " line " + std::to_string(i) +
                          std::string(40, '.'));
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    const std::string console = ::testing::internal::GetCapturedStderr();

    std::istringstream lines(console);
    std::string line;
    int count = 0;
    const std::regex whole(R"(\[Info\] worker \d+ line \d+\.{40})");
    while (std::getline(lines, line)) {
        EXPECT_TRUE(std::regex_match(line, whole)) << line;
        ++count;
    }
    EXPECT_EQ(count, kThreads * kLines);

    EXPECT_TRUE(recorder.messages().empty());
    MainThread::Drain();
    ASSERT_EQ(recorder.messages().size(), static_cast<std::size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    for (const auto& message : recorder.messages()) {
        int t = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(message.text.c_str(), "worker %d line %d", &t, &i), 2);
        EXPECT_EQ(i, next[t]++);
    }
}

}  // namespace
}  // namespace platform
