#include "platform/core/loop/MainThread.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

using testing::CoreTest;
using testing::LogRecorder;

class MainThreadTest : public CoreTest {};

TEST_F(MainThreadTest, KnowsWhichThreadIsMain) {
    EXPECT_TRUE(MainThread::IsMainThread());
    bool onWorker = true;
    std::thread([&] { onWorker = MainThread::IsMainThread(); }).join();
    EXPECT_FALSE(onWorker);
}

// The engine may bind another thread; from then on that one is the main thread.
TEST_F(MainThreadTest, BindMovesTheMainThread) {
    bool workerIsMain = false;
    bool testThreadIsMainMeanwhile = true;
    std::atomic<bool> bound{false};
    std::atomic<bool> checked{false};
    std::thread worker([&] {
        MainThread::BindToCurrentThread();
        workerIsMain = MainThread::IsMainThread();
        bound = true;
        while (!checked) {
            std::this_thread::yield();
        }
    });
    while (!bound) {
        std::this_thread::yield();
    }
    testThreadIsMainMeanwhile = MainThread::IsMainThread();
    checked = true;
    worker.join();
    MainThread::BindToCurrentThread();

    EXPECT_TRUE(workerIsMain);
    EXPECT_FALSE(testThreadIsMainMeanwhile);
    EXPECT_TRUE(MainThread::IsMainThread());
}

// Nothing posted runs before the drain; the drain runs it in posting order.
TEST_F(MainThreadTest, DrainRunsPostsInOrder) {
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        MainThread::Post([&ran, i] { ran.push_back(i); });
    }
    EXPECT_TRUE(ran.empty());
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    MainThread::Drain();
    EXPECT_EQ(ran.size(), 5u);
}

// Posts from several threads each run exactly once, on the main thread, in each thread's order.
TEST_F(MainThreadTest, PostsFromManyThreadsRunOnceInOrderPerThread) {
    constexpr int kThreads = 6;
    constexpr int kPosts = 500;
    std::vector<std::pair<int, int>> ran;
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                MainThread::Post([&, t, i] {
                    allOnMain = allOnMain && MainThread::IsMainThread();
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    MainThread::Drain();

    EXPECT_TRUE(allOnMain);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPosts));
    std::vector<int> next(kThreads, 0);
    for (const auto& [t, i] : ran) {
        EXPECT_EQ(i, next[t]++) << "thread " << t;
    }
}

// Workers keep posting while the main thread drains frame after frame: still each post exactly once, in
// order.
TEST_F(MainThreadTest, PostsRacingWithDrainsRunOnceInOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    std::vector<std::vector<int>> ran(kThreads);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                MainThread::Post([&, t, i] { ran[t].push_back(i); });
            }
            ++finished;
        });
    }
    int drains = 0;
    while (finished < kThreads && drains < 1'000'000) {
        MainThread::Drain();
        ++drains;
    }
    for (auto& worker : workers) {
        worker.join();
    }
    MainThread::Drain();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i) {
            ASSERT_EQ(ran[t][i], i) << "thread " << t;
        }
    }
}

// What a post posts while the drain runs waits for the next drain, so a post that re-posts itself runs once
// a frame instead of spinning the drain forever.
TEST_F(MainThreadTest, PostsMadeWhileDrainingWaitForTheNextDrain) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("first");
        MainThread::Post([&] { ran.push_back("posted by first"); });
    });
    MainThread::Post([&] { ran.push_back("second"); });

    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

// A post that throws is logged as an exception, and the posts after it still run.
TEST_F(MainThreadTest, ThrowingPostIsLoggedAndTheDrainGoesOn) {
    LogRecorder recorder;
    bool laterRan = false;
    MainThread::Post([] { throw std::runtime_error("bad callback"); });
    MainThread::Post([&] { laterRan = true; });
    MainThread::Drain();

    EXPECT_TRUE(laterRan);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].type, LogType::Exception);
    EXPECT_EQ(recorder.messages()[0].text, "std::runtime_error: bad callback");
}

TEST_F(MainThreadTest, ClearDropsPendingPosts) {
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    std::thread([&] { MainThread::Post([&] { ++ran; }); }).join();
    MainThread::Clear();
    MainThread::Drain();
    EXPECT_EQ(ran, 0);

    MainThread::Post([&] { ++ran; });
    MainThread::Drain();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace platform
