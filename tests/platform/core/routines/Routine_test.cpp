/*
 * Checks when a routine runs: at once up to its first wait, then in the pass that its wait belongs
 * to. Short coroutines write a flag, a frame number or a log line, and the tests advance whole
 * frames with Step or call single passes by hand to see which one resumes them. Nested routines
 * and exceptions are covered too: a child's end or error must arrive in the parent that awaits it,
 * and an error nobody catches must end just its own routine.
 */
#include "platform/core/routines/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/routines/RoutineWaits.h"
#include "tests/platform/core/FrameLoopTest.h"

namespace platform {
namespace {

using RoutineTest = FrameLoopTest;

// Takes a function that makes the wait, so each test gets a fresh routine to await. It is held by
// value, which keeps the callable alive in this frame while the nested routine runs. The count
// moves once, when that routine has ended.
Routine CountAfter(std::function<Routine()> wait, int& resumed) {
    co_await wait();
    ++resumed;
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    std::vector<int> steps;
    // The vector is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, while captures would stay in the lambda object.
    auto body = [](std::vector<int>& out) -> Routine {
        out.push_back(1);
        co_await NextFrame{};
        out.push_back(2);
    };
    routines.Start(body(steps), nullptr);
    // Start itself ran the body up to its wait, so 1 is there before any frame.
    EXPECT_EQ(steps, std::vector<int>({1}));
    Step();
    EXPECT_EQ(steps, std::vector<int>({1, 2}));
}

struct MinimumCase {
    const char* name;
    std::function<Routine()> wait;
    // Lets gtest print the case by name, as it cannot show a std::function in a readable way.
    friend void PrintTo(const MinimumCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineMinimumFrameTest : public FrameLoopTest, public ::testing::WithParamInterface<MinimumCase> {};

// Even a wait that is already satisfied holds the routine until the next frame's ResumeFrame, as the
// engine does; started during Update, it must not resume in the same frame.
TEST_P(RoutineMinimumFrameTest, TakesExactlyOneFrame) {
    int resumed = 0;
    // Opens a frame by hand, so that Start falls inside a frame already under way and not between
    // two frames.
    BeginFrame();
    routines.Start(CountAfter(GetParam().wait, resumed), nullptr);
    // Finishing the frame in which the routine started must not resume it; the next whole frame
    // must.
    EndFrame();
    EXPECT_EQ(resumed, 0);
    Step();
    EXPECT_EQ(resumed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineMinimumFrameTest,
    ::testing::Values(
        MinimumCase{"NextFrame", []() -> Routine { co_await NextFrame{}; }},
        MinimumCase{"WaitSecondsZero", []() -> Routine { co_await WaitSeconds{0}; }},
        MinimumCase{"WaitRealtimeZero", []() -> Routine { co_await WaitRealtime{0}; }},
        MinimumCase{"WaitUntilTrue", []() -> Routine { co_await WaitUntil{[] { return true; }}; }},
        MinimumCase{"WaitWhileFalse", []() -> Routine { co_await WaitWhile{[] { return false; }}; }}),
    [](const auto& info) { return info.param.name; });

struct ClockCase {
    const char* name;
    float timeScale;
    // Picks the wait: WaitRealtime when true, WaitSeconds when false.
    bool realtime;
    int expectedFrame;  // -1: still waiting after the budget
    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineClockTest : public FrameLoopTest, public ::testing::WithParamInterface<ClockCase> {};

// 0.51 s sits between frames 30 and 31 at 60 frames a second, so float rounding cannot move the result.
TEST_P(RoutineClockTest, ScaledWaitsFollowTheTimeScaleAndRealOnesDoNot) {
    // Set before the start, so the whole wait runs under one scale.
    Time::set_timeScale(GetParam().timeScale);
    bool done = false;
    auto body = [](bool realtime, bool& out) -> Routine {
        if (realtime) {
            co_await WaitRealtime{0.51f};
        } else {
            co_await WaitSeconds{0.51f};
        }
        out = true;
    };
    routines.Start(body(GetParam().realtime, done), nullptr);
    // FrameWhen gets a budget of 200 frames, well above the longest expected wait of 62.
    EXPECT_EQ(FrameWhen([&] { return done; }, 200), GetParam().expectedFrame);
}

// At full speed 0.51 s takes 0.51 * 60 = 30.6 frames, so frame 31 is the first past it. At half
// speed each frame adds 1/120 s of scaled time, which makes 61.2 frames and so frame 62. Paused,
// scaled time stands still and the wait never ends. The real clock gives 31 in both of its cases.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineClockTest,
                         ::testing::Values(ClockCase{"ScaledAtOne", 1.0f, false, 31},
                                           ClockCase{"ScaledAtHalf", 0.5f, false, 62},
                                           ClockCase{"ScaledPaused", 0.0f, false, -1},
                                           ClockCase{"RealAtHalf", 0.5f, true, 31},
                                           ClockCase{"RealPaused", 0.0f, true, 31}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoutineTest, WaitUntilAndWaitWhileResumeWhenTheConditionTurns) {
    bool open = false;
    int untilDone = 0;
    int whileDone = 0;
    auto until = [](bool& flag, int& out) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        out = Time::frameCount();
    };
    auto whileClosed = [](bool& flag, int& out) -> Routine {
        // The condition is reversed, so both routines wait for the same flag to become true.
        co_await WaitWhile{[&flag] { return !flag; }};
        out = Time::frameCount();
    };
    routines.Start(until(open, untilDone), nullptr);
    routines.Start(whileClosed(open, whileDone), nullptr);
    Step(5);
    EXPECT_EQ(untilDone, 0);
    EXPECT_EQ(whileDone, 0);
    // Set between frames 5 and 6, so frame 6 is the first whose check can see it.
    open = true;
    Step();
    EXPECT_EQ(untilDone, 6);
    EXPECT_EQ(whileDone, 6);
}

TEST_F(RoutineTest, EndOfFrameResumesAtTheEndOfTheSameFrame) {
    std::vector<int> frames;
    auto body = [](std::vector<int>& out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await EndOfFrame{};
            out.push_back(Time::frameCount());
        }
    };
    BeginFrame();
    routines.Start(body(frames), nullptr);
    // The passes are called one by one to show that the ordinary resume pass leaves this wait
    // alone and the end-of-frame pass wakes it.
    routines.ResumeFrame();
    EXPECT_TRUE(frames.empty());
    routines.ResumeEndOfFrame();
    // Awaited again inside ResumeEndOfFrame, it waits for the next frame's end.
    EXPECT_EQ(frames, std::vector<int>({1}));
    // Each further frame adds one entry, which gives frames 2 and 3.
    Step(2);
    EXPECT_EQ(frames, std::vector<int>({1, 2, 3}));
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterEachPhysicsStepOnly) {
    int steps = 0;
    auto body = [](int& out) -> Routine {
        co_await WaitForFixedUpdate{};
        ++out;
        co_await WaitForFixedUpdate{};
        ++out;
    };
    routines.Start(body(steps), nullptr);
    Step(3);
    // These frames run no physics step, so the routine must still be at its first wait.
    EXPECT_EQ(steps, 0);
    routines.ResumeFixedStep();
    // Awaited again inside the pass, it waits for the next physics step.
    EXPECT_EQ(steps, 1);
    routines.ResumeFixedStep();
    EXPECT_EQ(steps, 2);
    // The second physics step also carried the body past its last line, so the scheduler holds
    // nothing more.
    EXPECT_EQ(routines.Count(), 0);
}

// With frames at 0 the loop is skipped and the child ends without ever being suspended. The frame
// number in the log shows when it ended.
Routine Child(std::vector<std::string>& log, int frames) {
    log.push_back("child start");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
    }
    log.push_back("child end " + std::to_string(Time::frameCount()));
}

Routine Parent(std::vector<std::string>& log, int childFrames) {
    log.push_back("parent start");
    // The parent stays suspended here until the child has returned, then goes on in the same
    // frame.
    co_await Child(log, childFrames);
    log.push_back("parent resumed " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("parent end " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, ParentContinuesWhenTheNestedRoutineEnds) {
    std::vector<std::string> log;
    RoutineHandle handle = routines.Start(Parent(log, 2), nullptr);
    EXPECT_EQ(log, std::vector<std::string>({"parent start", "child start"}));
    // Frame 1 uses up the child's first wait. In frame 2 the child ends and the parent resumes,
    // and the parent's own NextFrame carries it to frame 3.
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>(
                       {"parent start", "child start", "child end 2", "parent resumed 2", "parent end 3"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, NestedRoutineWithoutWaitsContinuesTheParentAtOnce) {
    std::vector<std::string> log;
    // No Step follows, so the frame count is still 0 in the log, and the parent is left at its own
    // NextFrame.
    routines.Start(Parent(log, 0), nullptr);
    EXPECT_EQ(log,
              std::vector<std::string>({"parent start", "child start", "child end 0", "parent resumed 0"}));
}

// Throws after a wait, so the exception comes out of a resumption and not out of Start.
Routine Throwing() {
    co_await NextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineReachesTheParent) {
    std::string caught;
    auto parent = [](std::string& out) -> Routine {
        try {
            // The child's exception is thrown again at this co_await, inside the parent's try
            // block.
            co_await Throwing();
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    routines.Start(parent(caught), nullptr);
    Step();
    EXPECT_EQ(caught, "broken");
}

TEST_F(RoutineTest, EscapingExceptionEndsOnlyThatRoutine) {
    int ticks = 0;
    auto ticker = [](int& out) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++out;
        }
    };
    // Started first, so it throws before the ticker's turn in frame 1. Three ticks in three frames
    // show that the pass went on after the exception.
    RoutineHandle failing = routines.Start(Throwing(), nullptr);
    RoutineHandle steady = routines.Start(ticker(ticks), nullptr);
    Step(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(steady.IsRunning());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(routines.Count(), 1);
}

TEST_F(RoutineTest, ThrowingWaitPredicateEndsTheRoutine) {
    auto body = []() -> Routine {
        // The exception comes from the predicate that the wait calls, not from a statement of the
        // body. It must end the routine all the same and not escape from Step.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad predicate"); }};
    };
    RoutineHandle handle = routines.Start(body(), nullptr);
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(routines.Count(), 0);
}

}  // namespace
}  // namespace platform
