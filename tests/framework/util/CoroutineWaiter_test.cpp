/*
 * Checks a latch for routines: Signal opens it, and the wait that finds it open ends and shuts it
 * again. The latch is only open or shut, so repeated signals merge and one signal releases one
 * wait. A wait can also carry a time-out, after which it ends without a signal.
 */
#include "framework/util/CoroutineWaiter.h"

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

class CoroutineWaiterTest : public testing_support::EngineFixture {
protected:
    platform::RoutineHandle Start(platform::Routine routine) {
        return engine().routines().Start(std::move(routine), nullptr);
    }
    CoroutineWaiter waiter;
};

// A signal sent before the routine reaches its wait is not lost, so sender and waiter may arrive
// in either order.
TEST_F(CoroutineWaiterTest, ASignalBeforeTheWaitIsKept) {
    waiter.Signal();
    EXPECT_FALSE(Start(waiter.Wait()).IsRunning());
    // The finished wait armed the latch again.
    const platform::RoutineHandle next = Start(waiter.Wait());
    engine().RunFrames(3);
    EXPECT_TRUE(next.IsRunning());
}

// The first wait uses up both signals at once, and the second needs a new one.
TEST_F(CoroutineWaiterTest, SignalsAreNotCounted) {
    waiter.Signal();
    waiter.Signal();
    EXPECT_FALSE(Start(waiter.Wait()).IsRunning());
    const platform::RoutineHandle second = Start(waiter.Wait());
    engine().Tick();
    EXPECT_TRUE(second.IsRunning());
    waiter.Signal();
    engine().Tick();
    EXPECT_FALSE(second.IsRunning());
}

// The first waiter to resume shuts the latch before the second looks at it. Code that must wake
// several waiters therefore needs a signal for each, with a frame in between.
TEST_F(CoroutineWaiterTest, OneSignalReleasesOnlyTheFirstOfTwoWaiters) {
    const platform::RoutineHandle first = Start(waiter.Wait());
    const platform::RoutineHandle second = Start(waiter.Wait());
    waiter.Signal();
    engine().Tick();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    waiter.Signal();
    engine().Tick();
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(CoroutineWaiterTest, OneWaiterServesStepsInARow) {
    int steps = 0;
    auto body = [](CoroutineWaiter& w, int& done) -> platform::Routine {
        co_await w.Wait();
        ++done;
        co_await w.Wait();
        ++done;
    };
    const platform::RoutineHandle handle = Start(body(waiter, steps));
    waiter.Signal();
    engine().Tick();
    EXPECT_EQ(steps, 1);
    // This frame has no new signal. The step count must stay at 1, or the second wait would have
    // used the first one's signal.
    engine().Tick();
    EXPECT_EQ(steps, 1);
    waiter.Signal();
    engine().Tick();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());
}

// A time-out of zero or less ends at once. 0.1 seconds is about 6 frames, so the wait still runs
// after 5 and is over after 7. No signal was used up, so the later one opens the latch for the
// next wait.
TEST_F(CoroutineWaiterTest, ATimeOutLeavesTheLatchArmedAndALateSignalIsKept) {
    EXPECT_FALSE(Start(waiter.Wait(0.0f)).IsRunning());
    EXPECT_FALSE(Start(waiter.Wait(-1.0f)).IsRunning());
    const platform::RoutineHandle timed = Start(waiter.Wait(0.1f));
    engine().RunFrames(5);
    EXPECT_TRUE(timed.IsRunning());
    engine().RunFrames(2);
    EXPECT_FALSE(timed.IsRunning());
    waiter.Signal();
    EXPECT_FALSE(Start(waiter.Wait()).IsRunning());
}

TEST_F(CoroutineWaiterTest, TheTimeOutCountsRealTimeAtTimeScaleZero) {
    platform::Time::set_timeScale(0.0f);
    const platform::RoutineHandle timed = Start(waiter.Wait(0.5f));
    // Half a second is about 30 frames, and the wait is over by 31 although scaled time stands
    // still.
    engine().RunFrames(31);
    EXPECT_FALSE(timed.IsRunning());
    // This fixture does not reset the time scale itself. The check above is an EXPECT, so this
    // line runs even when it fails.
    platform::Time::set_timeScale(1.0f);
}

}  // namespace
}  // namespace Orrivane::Util
