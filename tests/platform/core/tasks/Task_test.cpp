/*
 * Runs coroutine tasks against a frame loop stepped by hand and checks when they start, suspend,
 * resume, fail and get freed. A task body runs inside the call until its first wait; the wait
 * parks in the scheduler, and each stepped frame resumes what is ready. Most tests therefore start
 * tasks at frame 0, step a known number of frames and compare the frame count or the recorded
 * order. Small helper coroutines supply waits of known length, and guards living in coroutine
 * frames show when those frames are destroyed. The last tests make their own scheduler, or none,
 * instead of using the fixture's.
 */
#include "platform/core/tasks/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/OperationCanceledException.h"
#include "platform/core/tasks/Tasks.h"
#include "tests/platform/core/FrameLoopTest.h"

namespace platform {
namespace {

using TaskTest = FrameLoopTest;

// Records when the frame holding it is destroyed.
struct Guard {
    // A reference, because the result is read after the frame is gone; the flag must outlive the
    // frame that holds the guard.
    bool& destroyed;
    ~Guard() { destroyed = true; }
};

// Counts the destroyed frames of a chain.
struct CountingGuard {
    // Shared by all frames of one chain, so that the final count equals the number of frames
    // destroyed.
    int& destroyed;
    ~CountingGuard() { ++destroyed; }
};

Task<int> Twice(int value) {
    co_await Tasks::NextFrame();
    co_return value * 2;
}

// The message is taken by value so that it lives in the coroutine frame; a reference to the
// caller's temporary would dangle by the time the throw runs, one frame later.
Task<void> Fail(std::string message) {
    co_await Tasks::NextFrame();
    throw std::runtime_error(message);
}

// Takes one frame per turn: started before frame 1, Spin(2) ends in frame 2, and Spin(0) would end
// inside the call.
Task<void> Spin(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await Tasks::NextFrame();
    }
}

TEST_F(TaskTest, RunsAtOnceUntilItsFirstSuspension) {
    std::vector<int> steps;
    // The vector comes in as a parameter, not a capture: parameters are kept in the coroutine
    // frame, while captures stay in the lambda object and would be lost if that went first.
    auto body = [](std::vector<int>& out) -> Task<void> {
        out.push_back(1);
        co_await Tasks::NextFrame();
        out.push_back(2);
    };
    Task<void> task = body(steps);
    EXPECT_EQ(steps, std::vector<int>({1}));
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_EQ(steps, std::vector<int>({1, 2}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, TaskWithoutWaitsCompletesInsideTheCall) {
    auto immediate = []() -> Task<int> { co_return 7; };
    Task<int> task = immediate();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(Task<int>::FromResult(3).Result(), 3);
    EXPECT_TRUE(Task<void>::CompletedTask().IsCompleted());
}

TEST_F(TaskTest, AwaitGivesTheResultOrRethrows) {
    std::string caught;
    auto body = [](std::string& error) -> Task<int> {
        const int doubled = co_await Twice(21);
        try {
            co_await Fail("lost");
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        co_return doubled;
    };
    Task<int> task = body(caught);
    // Two frames are needed because the awaits run one after the other: Twice ends in frame 1,
    // which is when Fail starts, and Fail throws in frame 2.
    Step(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(caught, "lost");
}

TEST_F(TaskTest, StatusTellsFaultFromCancellation) {
    auto cancelled = []() -> Task<void> {
        co_await Tasks::NextFrame();
        // This exception type escaping the body is what makes the task canceled; another one, as
        // in Fail, makes it faulted.
        throw OperationCanceledException();
    };
    Task<void> faulted = Fail("x");
    Task<void> canceled = cancelled();
    Step();
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_TRUE(canceled.IsCompleted());
}

TEST_F(TaskTest, ResultOfAPendingOrFailedTaskThrows) {
    Task<int> pending = Twice(1);
    // Asking too early is a misuse and gives a logic_error, whereas the failed task below rethrows
    // the error its body threw.
    EXPECT_THROW(pending.Result(), std::logic_error);
    auto failing = []() -> Task<int> {
        co_await Tasks::NextFrame();
        throw std::runtime_error("no value");
    };
    Task<int> failed = failing();
    Step();
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

struct DelayCase {
    const char* name;
    DelayType type;
    float timeScale;
    int expectedFrame;  // -1: still waiting after the budget
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class TaskDelayTest : public FrameLoopTest, public ::testing::WithParamInterface<DelayCase> {};

// 0.51 s sits between frames 30 and 31 at 60 frames a second.
TEST_P(TaskDelayTest, DelayCountsOnItsClock) {
    // The scale is set before the delay starts, so that it holds for the whole count.
    Time::set_timeScale(GetParam().timeScale);
    Task<void> delay = Tasks::Delay(0.51f, GetParam().type);
    EXPECT_EQ(FrameWhen([&] { return delay.IsCompleted(); }, 200), GetParam().expectedFrame);
}

// At half scale a frame adds 1/120 s of scaled time, so 0.51 s takes 61.2 frames and ends in frame
// 62. At scale 0 the scaled clock stands still and the 200-frame budget runs out, while the
// unscaled and realtime clocks ignore the scale and still end in frame 31.
INSTANTIATE_TEST_SUITE_P(Clocks, TaskDelayTest,
                         ::testing::Values(DelayCase{"Scaled", DelayType::DeltaTime, 1.0f, 31},
                                           DelayCase{"ScaledAtHalf", DelayType::DeltaTime, 0.5f, 62},
                                           DelayCase{"ScaledPaused", DelayType::DeltaTime, 0.0f, -1},
                                           DelayCase{"UnscaledPaused", DelayType::UnscaledDeltaTime, 0.0f,
                                                     31},
                                           DelayCase{"RealtimeAtHalf", DelayType::Realtime, 0.5f, 31}),
                         [](const auto& info) { return info.param.name; });

// Started during Update of frame 1, before the scheduler's pass.
struct FrameWaitCase {
    const char* name;
    // A factory and not a ready task, since the cases are built outside the test body and the wait
    // has to start inside frame 1.
    std::function<Task<void>()> wait;
    int expectedFrame;
    friend void PrintTo(const FrameWaitCase& c, std::ostream* os) { *os << c.name; }
};

class TaskFrameWaitTest : public FrameLoopTest, public ::testing::WithParamInterface<FrameWaitCase> {};

TEST_P(TaskFrameWaitTest, EndsAtTheExpectedFrame) {
    BeginFrame();
    Task<void> wait = GetParam().wait();
    EndFrame();
    // A wait that ended in the pass of the frame it started in is already complete here, so the
    // current frame is the answer; otherwise the loop steps on until it completes.
    const int frame = wait.IsCompleted() ? Time::frameCount() : FrameWhen([&] { return wait.IsCompleted(); });
    EXPECT_EQ(frame, GetParam().expectedFrame);
}

// Yield and a condition that already holds end in the pass of frame 1 itself. NextFrame and a zero
// delay skip that pass and end in frame 2, and DelayFrame(3) ends in frame 1 + 3 = 4.
INSTANTIATE_TEST_SUITE_P(
    Waits, TaskFrameWaitTest,
    ::testing::Values(FrameWaitCase{"Yield", [] { return Tasks::Yield(); }, 1},
                      FrameWaitCase{"WaitUntilTrue", [] { return Tasks::WaitUntil([] { return true; }); }, 1},
                      FrameWaitCase{"WaitWhileFalse", [] { return Tasks::WaitWhile([] { return false; }); },
                                    1},
                      FrameWaitCase{"NextFrame", [] { return Tasks::NextFrame(); }, 2},
                      FrameWaitCase{"DelayZero", [] { return Tasks::Delay(0); }, 2},
                      FrameWaitCase{"DelayFrameThree", [] { return Tasks::DelayFrame(3); }, 4}),
    [](const auto& info) { return info.param.name; });

// The second Yield is made while the pass of frame 1 is resuming tasks. It must wait for frame 2,
// or a loop of Yields would keep a single pass going without end.
TEST_F(TaskTest, WaitAddedDuringResumeFrameWaitsForTheNextOne) {
    std::vector<int> frames;
    auto body = [](std::vector<int>& out) -> Task<void> {
        co_await Tasks::Yield();
        out.push_back(Time::frameCount());
        co_await Tasks::Yield();
        out.push_back(Time::frameCount());
    };
    Task<void> task = body(frames);
    Step(2);
    EXPECT_EQ(frames, std::vector<int>({1, 2}));
}

TEST_F(TaskTest, WaitsResumeInTheOrderTheyBecameReady) {
    std::vector<std::string> order;
    auto after = [](float seconds, std::string name, std::vector<std::string>& out) -> Task<void> {
        co_await Tasks::Delay(seconds);
        out.push_back(name);
    };
    Task<void> slow = after(0.3f, "slow", order);
    Task<void> fast = after(0.1f, "fast", order);
    // Two equal delays end in the same frame, where the order in which they were started decides.
    // The other two show that a shorter delay comes first even when started later.
    Task<void> sameFrameFirst = after(0.2f, "first", order);
    Task<void> sameFrameSecond = after(0.2f, "second", order);
    Step(30);
    EXPECT_EQ(order, std::vector<std::string>({"fast", "first", "second", "slow"}));
}

struct CancelCase {
    const char* name;
    std::function<Task<void>(CancellationToken)> wait;
    friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class TaskCancelTest : public FrameLoopTest, public ::testing::WithParamInterface<CancelCase> {};

// Takes the task by value, so that the frame keeps its own handle for as long as it waits. The
// outcome stays empty until the await ends, and it records the frame in which the cancellation
// arrived.
Task<void> CatchCancel(Task<void> wait, std::string& outcome) {
    try {
        co_await wait;
        outcome = "finished";
    } catch (const OperationCanceledException&) {
        outcome = "canceled at " + std::to_string(Time::frameCount());
    }
}

TEST_P(TaskCancelTest, CancellationReachesTheAwaitPointAtTheNextResumeFrame) {
    CancellationTokenSource source;
    std::string outcome;
    Task<void> task = CatchCancel(GetParam().wait(source.Token()), outcome);
    Step(2);
    // Cancel only makes the request: the waiting coroutine is not resumed inside this call, so the
    // outcome is still empty after it and is written in frame 3.
    source.Cancel();
    EXPECT_EQ(outcome, "");
    Step();
    EXPECT_EQ(outcome, "canceled at 3");
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(tasks.PendingCount(), 0);
}

TEST_P(TaskCancelTest, TokenCancelledBeforehandThrowsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    std::string outcome;
    // With the token already cancelled the wait comes back canceled and parks nothing. Awaiting it
    // then throws without suspending, hence frame 0 although no frame was stepped.
    Task<void> wait = GetParam().wait(source.Token());
    EXPECT_TRUE(wait.IsCanceled());
    Task<void> task = CatchCancel(wait, outcome);
    EXPECT_EQ(outcome, "canceled at 0");
    EXPECT_EQ(tasks.PendingCount(), 0);
}

// None of these waits can end by itself within the few frames stepped, so an end seen by the tests
// comes from the token.
INSTANTIATE_TEST_SUITE_P(
    Waits, TaskCancelTest,
    ::testing::Values(
        CancelCase{"Delay", [](CancellationToken t) { return Tasks::Delay(100, DelayType::DeltaTime, t); }},
        CancelCase{"DelayFrame", [](CancellationToken t) { return Tasks::DelayFrame(1000, t); }},
        CancelCase{"WaitUntil",
                   [](CancellationToken t) { return Tasks::WaitUntil([] { return false; }, t); }},
        CancelCase{"WaitWhile",
                   [](CancellationToken t) { return Tasks::WaitWhile([] { return true; }, t); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(TaskTest, ThrowingPredicateFailsTheWait) {
    // The predicate is called by the scheduler, but its exception is stored in the wait's task and
    // does not escape Step; the failed wait is also removed, so it is not polled again.
    Task<void> wait = Tasks::WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
    Step();
    EXPECT_TRUE(wait.IsFaulted());
    EXPECT_EQ(tasks.PendingCount(), 0);
}

TEST_F(TaskTest, WhenAllGivesTheResultsInOrder) {
    auto slowly = [](int value, int frames) -> Task<int> {
        co_await Tasks::DelayFrame(frames);
        co_return value;
    };
    // The inputs finish out of order: the second is done already, the third ends in frame 1 and
    // the first in frame 3. The results still follow the input positions, and the whole ends with
    // the slowest.
    std::vector<Task<int>> inputs{slowly(1, 3), Task<int>::FromResult(2), slowly(3, 1)};
    Task<std::vector<int>> all = Tasks::WhenAll(inputs);
    EXPECT_EQ(FrameWhen([&] { return all.IsCompleted(); }), 3);
    EXPECT_EQ(all.Result(), std::vector<int>({1, 2, 3}));
}

TEST_F(TaskTest, WhenAllFailsAsSoonAsOneFails) {
    std::string caught;
    auto body = [](std::string& out) -> Task<void> {
        // Fail throws in frame 1 while both Spins still have frames to go, so the combined await
        // must not wait for them.
        std::vector<Task<void>> inputs{Spin(10), Fail("first failure"), Spin(2)};
        try {
            co_await Tasks::WhenAll(inputs);
        } catch (const std::runtime_error& e) {
            out = e.what() + std::string(" at ") + std::to_string(Time::frameCount());
        }
    };
    Task<void> task = body(caught);
    Step();
    EXPECT_EQ(caught, "first failure at 1");
}

TEST_F(TaskTest, WhenAllOfNothingIsDone) {
    // With no input there is nothing to wait for, so the task is complete on return without a
    // frame being stepped.
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<void>>{}).IsCompleted());
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST_F(TaskTest, WhenAnyGivesTheIndexOfTheFirstToFinishAtOnce) {
    std::vector<int> seen;
    auto body = [](std::vector<int>& out) -> Task<void> {
        std::vector<Task<void>> inputs{Spin(5), Spin(2), Spin(3)};
        const int index = co_await Tasks::WhenAny(inputs);
        out.push_back(index);
        out.push_back(Time::frameCount());
    };
    Task<void> task = body(seen);
    // Spin(2), at index 1, ends in frame 2. Stepping on to frame 5 lets the other two finish as
    // well, which must not resume the body again.
    Step(5);
    EXPECT_EQ(seen, std::vector<int>({1, 2}));
}

TEST_F(TaskTest, WhenAnyFailsWhenTheFirstToFinishFailed) {
    Task<int> any = Tasks::WhenAny({Spin(5), Fail("early")});
    Step();
    EXPECT_TRUE(any.IsFaulted());
    // An empty list has no first to finish, so the call itself throws and no faulted task is
    // returned.
    EXPECT_THROW(Tasks::WhenAny({}), std::invalid_argument);
}

TEST_F(TaskTest, ForgottenTasksRunToTheirEndAndFreeThemselves) {
    bool faultedFreed = false;
    bool canceledFreed = false;
    bool finishedFreed = false;
    auto faulting = [](bool& freed) -> Task<void> {
        Guard guard{freed};
        co_await Tasks::NextFrame();
        throw std::runtime_error("forgotten failure");
    };
    auto canceling = [](bool& freed, CancellationToken token) -> Task<void> {
        Guard guard{freed};
        co_await Tasks::Delay(100, DelayType::DeltaTime, token);
    };
    auto finishing = [](bool& freed) -> Task<void> {
        Guard guard{freed};
        co_await Tasks::NextFrame();
    };
    CancellationTokenSource source;
    faulting(faultedFreed).Forget();
    canceling(canceledFreed, source.Token()).Forget();
    finishing(finishedFreed).Forget();
    // Nobody holds the three tasks any more. This request, the throw and the normal end all take
    // effect in the single step below, and the forgotten failure must not come out of that Step.
    source.Cancel();
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(faultedFreed);
    EXPECT_TRUE(canceledFreed);
    EXPECT_TRUE(finishedFreed);
    EXPECT_EQ(tasks.PendingCount(), 0);
}

TEST_F(TaskTest, ForgettingAnAlreadyFailedTaskIsSafe) {
    Task<void> failed = Fail("x");
    Step();
    EXPECT_NO_THROW(failed.Forget());
    // Forgetting twice is allowed, also when the task has long ended.
    EXPECT_NO_THROW(failed.Forget());
}

// Builds a chain of depth + 1 frames in which only the innermost one parks in the scheduler; the
// others wait for their child. Deep(4) is thus five frames but one pending wait.
Task<int> Deep(int depth, int& freed) {
    CountingGuard guard{freed};
    if (depth == 0) {
        co_await Tasks::Delay(1000);
        co_return 0;
    }
    co_return co_await Deep(depth - 1, freed) + 1;
}

// Shutdown in the middle of everything: chains of awaits, combinators and forgotten tasks all parked.
TEST_F(TaskTest, ClearDestroysEverySuspendedFrameOfEveryChain) {
    int chain = 0;
    int forgotten = 0;
    bool allWaiterFreed = false;
    bool anyWaiterFreed = false;
    auto waitAll = [](bool& freed) -> Task<void> {
        Guard guard{freed};
        std::vector<Task<void>> inputs{Spin(1000), Tasks::WaitUntil([] { return false; })};
        co_await Tasks::WhenAll(inputs);
    };
    auto waitAny = [](bool& freed) -> Task<void> {
        Guard guard{freed};
        std::vector<Task<void>> inputs{Spin(1000), Tasks::Delay(1000, DelayType::Realtime)};
        co_await Tasks::WhenAny(inputs);
    };
    Task<int> held = Deep(4, chain);
    Deep(2, forgotten).Forget();
    waitAll(allWaiterFreed).Forget();
    waitAny(anyWaiterFreed).Forget();
    Step(3);
    // One wait for each Deep chain, two for the inputs of WhenAll and two for those of WhenAny: 1
    // + 1 + 2 + 2 = 6. The Spins park anew in each frame, so the count is the same after three
    // steps.
    EXPECT_EQ(tasks.PendingCount(), 6);
    tasks.Clear();
    // Deep(4) has the frames for depths 4 to 0, and Deep(2) those for 2 to 0. Destroying the
    // parked innermost frame has to take the frames awaiting it along, even though the test still
    // holds the outer task.
    EXPECT_EQ(chain, 5);
    EXPECT_EQ(forgotten, 3);
    EXPECT_TRUE(allWaiterFreed);
    EXPECT_TRUE(anyWaiterFreed);
    EXPECT_EQ(tasks.PendingCount(), 0);
    // A destroyed frame never reached an end, so its task stays incomplete, and the handle can
    // still be asked.
    EXPECT_FALSE(held.IsCompleted());
}

// A plain test without the frame-loop fixture, so that no scheduler is current before the block or
// after it.
TEST(TaskSchedulerTest, CurrentIsTheLatestLiveScheduler) {
    EXPECT_EQ(TaskScheduler::Current(), nullptr);
    {
        TaskScheduler scheduler;
        EXPECT_EQ(TaskScheduler::Current(), &scheduler);
    }
    EXPECT_EQ(TaskScheduler::Current(), nullptr);
}

TEST(TaskSchedulerTest, WaitingWithoutASchedulerFaults) {
    // Without a scheduler there is nowhere to park, and the error is reported through the returned
    // task, not thrown by the call.
    Task<void> wait = Tasks::NextFrame();
    EXPECT_TRUE(wait.IsFaulted());
}

TEST(TaskSchedulerTest, DestroyingTheSchedulerDestroysItsParkedFrames) {
    // Declared outside the scheduler's block, because the guard writes to it while the scheduler
    // is being destroyed.
    bool freed = false;
    auto body = [](bool& out) -> Task<void> {
        Guard guard{out};
        co_await Tasks::Delay(10);
    };
    {
        TaskScheduler scheduler;
        body(freed).Forget();
        EXPECT_EQ(scheduler.PendingCount(), 1);
    }
    EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace platform
