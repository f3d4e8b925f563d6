/*
 * Checks how the scheduler starts, stops and clears routines, also when the call comes from inside
 * a running routine or when the host has ended. The routines report through a Probe, whose Guard
 * notes the moment a frame is destroyed, or through a log that shows the order of resumption. A
 * test starts them, advances frames with Step and compares the counts. A routine that stops itself
 * cannot lose the frame it is running in, so it goes on to its next wait.
 */
#include "platform/core/routines/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/routines/RoutineWaits.h"
#include "tests/platform/core/FrameLoopTest.h"

namespace platform {
namespace {

// A host the test can destroy the way the engine does.
class Host : public Object {
public:
    // Only marks the object dead; its memory stays with whoever owns it, so a Ref to it must
    // notice the mark and not a deletion.
    void Destroy() { MarkDestroyed(); }
};

// Counts how often the routine holding it was resumed, and records when its frame is destroyed.
struct Probe {
    int resumed = 0;
    bool destroyed = false;
};

// Lives as a local in a routine's frame. Start runs the body up to its first wait, so the Guard
// exists from then on, and its destructor runs when the body ends or the suspended frame is
// destroyed.
struct Guard {
    Probe& probe;
    ~Guard() { probe.destroyed = true; }
};

// Probes live in the fixture: routines still running at the end of a test are destroyed in TearDown,
// after the test body's locals are gone.
class RoutineSchedulerTest : public FrameLoopTest {
protected:
    // A deque keeps references to its elements valid when more are added at the end, and the
    // routines hold such references.
    std::deque<Probe> probes;

    Probe& MakeProbe() { return probes.emplace_back(); }
};

// Never ends by itself. The count goes up after the wait, so it is 0 after Start and then equals
// the number of frames in which the routine was resumed.
Routine Forever(Probe& probe) {
    Guard guard{probe};
    for (;;) {
        co_await NextFrame{};
        ++probe.resumed;
    }
}

// Waits on a second routine with a frame of its own. The outer probe's count never moves; it shows
// just when the outer frame goes.
Routine Nested(Probe& outer, Probe& inner) {
    Guard guard{outer};
    co_await Forever(inner);
}

TEST_F(RoutineSchedulerTest, StopEndsTheRoutineAndDestroysItsLocalsAtOnce) {
    Probe& probe = MakeProbe();
    RoutineHandle handle = routines.Start(Forever(probe), nullptr);
    Step(2);
    EXPECT_TRUE(handle.IsRunning());
    routines.Stop(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(probe.destroyed);
    Step(2);
    // Both resumptions come from before the stop; the two later frames must add none.
    EXPECT_EQ(probe.resumed, 2);
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(RoutineSchedulerTest, StopIsSafeForFinishedAndUnknownHandles) {
    // Has no wait, so it has already finished when Start returns its handle.
    auto quick = []() -> Routine { co_return; };
    RoutineHandle finished = routines.Start(quick(), nullptr);
    EXPECT_FALSE(finished.IsRunning());
    routines.Stop(finished);
    // A default handle names no routine at all.
    routines.Stop(RoutineHandle{});
    Step();
    routines.Stop(finished);
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(RoutineSchedulerTest, RoutineStoppingItselfEndsAtItsNextWait) {
    std::vector<int> steps;
    auto body = [](RoutineScheduler& scheduler, std::shared_ptr<RoutineHandle> self,
                   std::vector<int>& out) -> Routine {
        co_await NextFrame{};
        // The frame being stopped is the one running this line, so it is not destroyed here. The
        // body goes on, logs 1, and ends at the next co_await, before it can log 2.
        scheduler.Stop(*self);
        out.push_back(1);
        co_await NextFrame{};
        out.push_back(2);
    };
    // The handle exists only once Start has returned. The body reads it after its first wait, when
    // it has been filled in, and its copy of the shared pointer keeps it alive until then.
    auto self = std::make_shared<RoutineHandle>();
    *self = routines.Start(body(routines, self, steps), nullptr);
    Step(3);
    EXPECT_EQ(steps, std::vector<int>({1}));
    EXPECT_FALSE(self->IsRunning());
}

TEST_F(RoutineSchedulerTest, RoutineStoppingALaterOneKeepsItFromResumingThisFrame) {
    Probe& victim = MakeProbe();
    // Passed to the stopper by reference, because it is filled in after the stopper has started
    // but before the first Step.
    RoutineHandle victimHandle;
    auto stopper = [](RoutineScheduler& scheduler, RoutineHandle& target) -> Routine {
        co_await NextFrame{};
        scheduler.Stop(target);
    };
    // Routines resume in the order they were started, so the stopper must be first to reach the
    // victim before its turn.
    routines.Start(stopper(routines, victimHandle), nullptr);
    victimHandle = routines.Start(Forever(victim), nullptr);
    Step();
    EXPECT_EQ(victim.resumed, 0);
    EXPECT_TRUE(victim.destroyed);
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringResumeFrameWaitsForTheNextFrame) {
    Probe& started = MakeProbe();
    auto starter = [](RoutineScheduler& scheduler, Probe& probe) -> Routine {
        co_await NextFrame{};
        scheduler.Start(Forever(probe), nullptr);
    };
    routines.Start(starter(routines, started), nullptr);
    Step();
    EXPECT_EQ(started.resumed, 0);
    // The starter has finished; the one left is the routine it started, still at its first wait.
    EXPECT_EQ(routines.Count(), 1);
    Step();
    EXPECT_EQ(started.resumed, 1);
}

struct HostEndCase {
    const char* name;
    bool deleteHost;  // else only marked destroyed, as the engine does before freeing at the end of frame
    // gtest finds this by argument lookup and prints the case by its name instead of its raw
    // bytes.
    friend void PrintTo(const HostEndCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineHostTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<HostEndCase> {};

TEST_P(RoutineHostTest, DestroyedHostEndsItsRoutinesWithoutResumingThem) {
    auto host = std::make_unique<Host>();
    Probe& hosted = MakeProbe();
    Probe& nested = MakeProbe();
    Probe& free = MakeProbe();
    // The inner routine is not given the host itself; it has to end because the routine waiting on
    // it does.
    RoutineHandle handle = routines.Start(Nested(hosted, nested), Ref<Object>(host.get()));
    routines.Start(Forever(free), nullptr);
    Step();
    if (GetParam().deleteHost) {
        // From here on the scheduler's Ref is all that can tell that the host is gone, since its
        // memory has been freed.
        host.reset();
    } else {
        host->Destroy();
    }
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(nested.resumed, 1);
    EXPECT_TRUE(hosted.destroyed);
    EXPECT_TRUE(nested.destroyed);
    // The routine without a host resumes in both frames, so dropping the hosted one must not cut
    // the pass short.
    EXPECT_EQ(free.resumed, 2);
    EXPECT_EQ(routines.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(HostEnds, RoutineHostTest,
                         ::testing::Values(HostEndCase{"MarkedDestroyed", false},
                                           HostEndCase{"Deleted", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoutineSchedulerTest, StopAllForStopsOnlyThatHostsRoutines) {
    Host first;
    Host second;
    Probe& a = MakeProbe();
    Probe& b = MakeProbe();
    Probe& c = MakeProbe();
    routines.Start(Forever(a), Ref<Object>(&first));
    routines.Start(Forever(b), Ref<Object>(&first));
    routines.Start(Forever(c), Ref<Object>(&second));
    routines.StopAllFor(&first);
    // No Step has run: the frames must be gone when StopAllFor returns.
    EXPECT_TRUE(a.destroyed);
    EXPECT_TRUE(b.destroyed);
    EXPECT_FALSE(c.destroyed);
    EXPECT_EQ(routines.Count(), 1);
    Step();
    EXPECT_EQ(c.resumed, 1);
}

// The name is taken by value because the frame outlives the caller's temporary string. The log is
// a reference, used only on a resumption, so it may be gone when TearDown destroys the frame.
Routine Logged(std::vector<std::string>& log, std::string name) {
    for (;;) {
        co_await NextFrame{};
        log.push_back(name);
    }
}

TEST_F(RoutineSchedulerTest, StopAllForFromAStepStopsTheHostsRoutinesOnBothSidesAndKeepsTheOrder) {
    Host stopped;
    Host stopping;
    Host other;
    std::vector<std::string> log;
    auto stopper = [](RoutineScheduler& scheduler, Host& target, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        // The target has one routine that already ran in this frame and one still to come, so
        // entries on both sides of the running one are stopped.
        scheduler.StopAllFor(&target);
        for (;;) {
            out.push_back("stopper");
            co_await NextFrame{};
        }
    };
    routines.Start(Logged(log, "before"), Ref<Object>(&stopped));
    routines.Start(stopper(routines, stopped, log), Ref<Object>(&stopping));
    routines.Start(Logged(log, "other"), Ref<Object>(&other));
    routines.Start(Logged(log, "after"), Ref<Object>(&stopped));
    routines.Start(Logged(log, "free"), nullptr);
    // Frame 1 logs before, stopper, other and free, as "after" is stopped ahead of its turn. Frame
    // 2 logs stopper, other and free.
    Step(2);
    EXPECT_EQ(log,
              std::vector<std::string>({"before", "stopper", "other", "free", "stopper", "other", "free"}));
    EXPECT_EQ(routines.Count(), 3);
}

TEST_F(RoutineSchedulerTest, StopAllForOfItsOwnHostEndsTheCallerAtItsNextWaitAndTheHostsLaterRoutines) {
    Host host;
    std::vector<std::string> log;
    auto stopper = [](RoutineScheduler& scheduler, Host& self, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        // Covers the caller as well: it still logs "stopper", then ends at its wait, and "later"
        // never gets a turn.
        scheduler.StopAllFor(&self);
        out.push_back("stopper");
        co_await NextFrame{};
        out.push_back("stopper again");
    };
    routines.Start(stopper(routines, host, log), Ref<Object>(&host));
    routines.Start(Logged(log, "later"), Ref<Object>(&host));
    routines.Start(Logged(log, "free"), nullptr);
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>({"stopper", "free", "free"}));
    EXPECT_EQ(routines.Count(), 1);
}

// Starts a routine on the same host when its frame is destroyed.
struct Restarter {
    RoutineScheduler& scheduler;
    Host& host;
    Probe& started;
    // Runs while StopAllFor is still at work on the host, so the scheduler must accept a new
    // routine for that host in the middle of the call.
    ~Restarter() { scheduler.Start(Forever(started), Ref<Object>(&host)); }
};

TEST_F(RoutineSchedulerTest, RoutineStartedOnTheHostWhileItsRoutinesStopRunsUntilTheNextStopAllFor) {
    Host host;
    Probe& first = MakeProbe();
    Probe& restarted = MakeProbe();
    auto restarting = [](RoutineScheduler& scheduler, Host& owner, Probe& probe, Probe& next) -> Routine {
        // Locals are destroyed in reverse order, so the Restarter starts the new routine before
        // this Guard marks the probe.
        Guard guard{probe};
        Restarter restarter{scheduler, owner, next};
        for (;;) {
            co_await NextFrame{};
        }
    };
    routines.Start(restarting(routines, host, first, restarted), Ref<Object>(&host));
    routines.StopAllFor(&host);
    EXPECT_TRUE(first.destroyed);
    EXPECT_FALSE(restarted.destroyed);
    Step(2);
    EXPECT_EQ(restarted.resumed, 2);
    // The restarted routine is a plain Forever with no Restarter, so this time nothing new is
    // started and the count reaches 0.
    routines.StopAllFor(&host);
    EXPECT_TRUE(restarted.destroyed);
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(RoutineSchedulerTest, StopAllForReachesRoutinesStartedAfterTheHostsEarlierOnesEnded) {
    Host host;
    auto quick = []() -> Routine { co_return; };
    Probe& ended = MakeProbe();
    RoutineHandle stoppedByHandle = routines.Start(Forever(ended), Ref<Object>(&host));
    routines.Start(quick(), Ref<Object>(&host));
    // One of the host's routines ends by its handle and one by returning. The host then has none
    // left, and a routine started later must still be found through it.
    routines.Stop(stoppedByHandle);
    Step();
    Probe& late = MakeProbe();
    routines.Start(Forever(late), Ref<Object>(&host));
    Step();
    routines.StopAllFor(&host);
    // The late routine did not exist in the first Step, so only the second one resumed it.
    EXPECT_EQ(late.resumed, 1);
    EXPECT_TRUE(late.destroyed);
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(RoutineSchedulerTest, ClearDestroysEverySuspendedFrameIncludingNestedOnes) {
    Probe& outer = MakeProbe();
    Probe& inner = MakeProbe();
    Probe& waitingForEnd = MakeProbe();
    auto endWaiter = [](Probe& probe) -> Routine {
        Guard guard{probe};
        // Suspended on another kind of wait than the nested pair; Clear must reach both kinds.
        co_await EndOfFrame{};
    };
    routines.Start(Nested(outer, inner), nullptr);
    routines.Start(endWaiter(waitingForEnd), nullptr);
    // Three frames are suspended, but the inner one belongs to the routine that waits on it and is
    // not counted by itself.
    EXPECT_EQ(routines.Count(), 2);
    routines.Clear();
    EXPECT_TRUE(outer.destroyed);
    EXPECT_TRUE(inner.destroyed);
    EXPECT_TRUE(waitingForEnd.destroyed);
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(RoutineSchedulerTest, ClearFromInsideARoutineEndsItAtItsNextWait) {
    Probe& other = MakeProbe();
    std::vector<int> steps;
    auto clearing = [](RoutineScheduler& scheduler, std::vector<int>& out) -> Routine {
        co_await NextFrame{};
        // Works like a routine stopping itself: the caller still logs 1, while the other routine
        // is destroyed before its first turn.
        scheduler.Clear();
        out.push_back(1);
        co_await NextFrame{};
        out.push_back(2);
    };
    routines.Start(clearing(routines, steps), nullptr);
    routines.Start(Forever(other), nullptr);
    Step(2);
    EXPECT_EQ(steps, std::vector<int>({1}));
    EXPECT_TRUE(other.destroyed);
    EXPECT_EQ(other.resumed, 0);
    EXPECT_EQ(routines.Count(), 0);
}

}  // namespace
}  // namespace platform
