/*
 * Exercises PassFlag, a result holder that routines can wait on. Each test starts a wait on the
 * engine's scheduler, changes the flag from outside and advances frames to see when the routine
 * ends. A wait ends once the result is something other than None, whether success, failure or
 * timeout.
 */
#include "framework/util/PassFlag.h"

#include <gtest/gtest.h>

#include "platform/core/routines/RoutineScheduler.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using EResult = PassFlag::EResult;

class PassFlagTest : public testing_support::EngineFixture {
protected:
    platform::RoutineHandle Start(platform::Routine routine) {
        // A routine runs up to its first suspension inside Start, so a wait on a flag that is
        // already set has ended when the handle comes back.
        return engine().routines().Start(std::move(routine), nullptr);
    }
    PassFlag flag;
};

TEST_F(PassFlagTest, OnlySucceedCountsAsPassed) {
    EXPECT_FALSE(flag.IsPassed());
    flag.SetPassed(false);
    EXPECT_EQ(flag.Result(), EResult::Failed);
    EXPECT_FALSE(flag.IsPassed());
    flag.SetPassed(true);
    EXPECT_TRUE(flag.IsPassed());
    flag.Reset();
    EXPECT_EQ(flag.Result(), EResult::None);
}

TEST_F(PassFlagTest, AWaitLogsOncePerWaitedFrameAndNotWhenItEnds) {
    platform::testing::LogRecorder log;
    const platform::RoutineHandle handle = Start(flag.Wait(std::string("waiting")));
    engine().RunFrames(2);
    flag.SetPassed(true);
    engine().Tick();
    EXPECT_FALSE(handle.IsRunning());
    // One entry comes from Start and one from each of the two frames, making 3. The tick that sees
    // the result ends the wait without logging.
    EXPECT_EQ(log.count(platform::LogType::Info), 3);
    EXPECT_FALSE(Start(flag.Wait(std::string("again"))).IsRunning());
    EXPECT_EQ(log.count(platform::LogType::Info), 3);
    // The comma operator resets the flag before the wait starts; with the earlier success still in
    // place the routine would end at once.
    const platform::RoutineHandle quiet = (flag.Reset(), Start(flag.Wait(std::nullopt)));
    engine().RunFrames(2);
    EXPECT_TRUE(quiet.IsRunning());
    EXPECT_EQ(log.count(platform::LogType::Info), 3);
}

TEST_F(PassFlagTest, ATimedWaitSetsTimeoutWhichALaterResultReplaces) {
    const platform::RoutineHandle handle = Start(flag.Wait(0.1f, std::nullopt));
    engine().RunFrames(7);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(flag.Result(), EResult::Timeout);
    // Timeout counts as a result, so a fresh untimed wait ends immediately. SetPassed can still
    // overwrite it afterwards.
    EXPECT_FALSE(Start(flag.Wait(std::nullopt)).IsRunning());
    flag.SetPassed(true);
    EXPECT_TRUE(flag.IsPassed());
}

TEST_F(PassFlagTest, ATimedWaitKeepsAResultSetInTime) {
    const platform::RoutineHandle handle = Start(flag.Wait(1.0f, std::nullopt));
    flag.SetPassed(false);
    engine().Tick();
    EXPECT_FALSE(handle.IsRunning());
    // The wait ended early, and its time limit does not replace Failed with Timeout.
    EXPECT_EQ(flag.Result(), EResult::Failed);
}

}  // namespace
}  // namespace Orrivane::Util
