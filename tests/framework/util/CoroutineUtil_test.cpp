/*
 * Checks the wait routines by stepping the engine frame by frame and asking each handle whether
 * its routine still runs. They wait for time, for a predicate, for both combined, or for a fixed
 * point in the frame. Starting a routine runs it up to its first pause, so a wait with nothing to
 * wait for is over when Start returns. The expected frame counts rest on about 60 frames per
 * second.
 */
#include "framework/util/CoroutineUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

class CoroutineUtilTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The time scale is static, so a 0 set by one test could otherwise reach the next.
        platform::Time::set_timeScale(1.0f);
        EngineFixture::TearDown();
    }
    platform::RoutineHandle Start(platform::Routine routine) {
        return engine().routines().Start(std::move(routine), nullptr);
    }
};

TEST_F(CoroutineUtilTest, ZeroSecondsEndAtOnce) {
    EXPECT_FALSE(Start(CoroutineUtil::WaitForSeconds(0)).IsRunning());
    EXPECT_FALSE(Start(CoroutineUtil::WaitForSecondsRealtime(-1)).IsRunning());
}

// One second is about 60 frames: both unscaled waits still run after 58 and are over after 62. The
// spare frames on either side absorb rounding in the summed frame times.
TEST_F(CoroutineUtilTest, AtTimeScaleZeroOnlyTheScaledWaitStops) {
    platform::Time::set_timeScale(0.0f);
    const platform::RoutineHandle scaled = Start(CoroutineUtil::WaitForSeconds(1));
    const platform::RoutineHandle unscaled = Start(CoroutineUtil::WaitForSecondsUnscaled(1));
    const platform::RoutineHandle real = Start(CoroutineUtil::WaitForSecondsRealtime(1));
    engine().RunFrames(58);
    EXPECT_TRUE(unscaled.IsRunning());
    EXPECT_TRUE(real.IsRunning());
    engine().RunFrames(4);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(CoroutineUtilTest, EmptyPredicatesEndAtOnce) {
    // A default-made predicate has nothing to ask, so both waits end instead of calling it or
    // hanging.
    const CoroutineUtil::Predicate none;
    EXPECT_FALSE(Start(CoroutineUtil::WaitUntil(none)).IsRunning());
    EXPECT_FALSE(Start(CoroutineUtil::WaitWhile(none)).IsRunning());
}

// The two predicates are opposites, so one change of the variable must end both waits in the same
// frame.
TEST_F(CoroutineUtilTest, UntilAndWhileAskEveryFrame) {
    bool open = false;
    const platform::RoutineHandle until = Start(CoroutineUtil::WaitUntil([&open] { return open; }));
    const platform::RoutineHandle whileShut = Start(CoroutineUtil::WaitWhile([&open] { return !open; }));
    engine().RunFrames(3);
    EXPECT_TRUE(until.IsRunning());
    open = true;
    engine().Tick();
    EXPECT_FALSE(until.IsRunning());
    EXPECT_FALSE(whileShut.IsRunning());
}

// The predicate is asked once at the start and once per frame, except in the frame that reaches
// the deadline. For 30 frames that makes 1 + 29 = 30 calls, which is why calls equals frames at
// the end.
TEST_F(CoroutineUtilTest, AnOrWaitEndsAtItsDeadlineWithoutAskingThere) {
    int calls = 0;
    auto never = [&calls] {
        ++calls;
        return false;
    };
    bool yes = true;
    // A predicate that already holds ends the wait long before its 5 seconds.
    EXPECT_FALSE(Start(CoroutineUtil::WaitForSecondsOrUntil(5, [&yes] { return yes; })).IsRunning());
    const platform::RoutineHandle handle = Start(CoroutineUtil::WaitForSecondsOrUntil(0.5, never));
    int frames = 0;
    int askedBeforeLastStep = 0;
    // The limit of 100 frames turns a wait that never ends into a failed check instead of a hung
    // test.
    while (handle.IsRunning() && frames < 100) {
        askedBeforeLastStep = calls;
        engine().Tick();
        ++frames;
    }
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(calls, askedBeforeLastStep);
    EXPECT_EQ(calls, frames);
}

// The predicate holds from the start, yet it is not asked before the time is up: no calls after 29
// frames, one after 31.
TEST_F(CoroutineUtilTest, AnAndWaitNeverEndsBeforeItsDeadline) {
    int calls = 0;
    bool ready = true;
    auto counted = [&calls, &ready] {
        ++calls;
        return ready;
    };
    const platform::RoutineHandle handle = Start(CoroutineUtil::WaitForSecondsAndUntil(0.5, counted));
    engine().RunFrames(29);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(calls, 0);
    engine().RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(calls, 1);
    ready = false;
    // A While condition that stays true holds the wait past its time: 0.1 seconds is about 6
    // frames, but it still runs after 20.
    const platform::RoutineHandle never =
        Start(CoroutineUtil::WaitForSecondsRealtimeAndWhile(0.1, [&ready] { return !ready; }));
    engine().RunFrames(20);
    EXPECT_TRUE(never.IsRunning());
}

TEST_F(CoroutineUtilTest, TheSharedInstructionsWaitForTheFrameEndAndThePhysicsStep) {
    std::vector<std::string> order;
    // The list comes in as a parameter, which the coroutine frame keeps; a capture would live only
    // as long as the lambda object.
    auto atEnd = [](std::vector<std::string>& out) -> platform::Routine {
        co_await CoroutineUtil::WaitForEndOfFrame;
        out.push_back("end of frame " + std::to_string(platform::Time::frameCount()));
    };
    auto afterPhysics = [](std::vector<std::string>& out) -> platform::Routine {
        co_await CoroutineUtil::WaitForFixedUpdate;
        out.push_back("fixed step " + std::to_string(platform::Time::frameCount()));
    };
    // One finished frame first, so both routines begin between frames and their entries carry
    // frame 2.
    engine().Tick();
    Start(atEnd(order));
    Start(afterPhysics(order));
    EXPECT_TRUE(order.empty());
    // The next frame's physics step comes before that frame's end.
    engine().RunFrames(3);
    // The frame-end routine was started first but reports second, so the order comes from the
    // phases of the frame and not from the order of starting.
    EXPECT_EQ(order, (std::vector<std::string>{"fixed step 2", "end of frame 2"}));
}

}  // namespace
}  // namespace Orrivane::Util
