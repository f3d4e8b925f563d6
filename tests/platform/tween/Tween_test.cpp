/*
 * Follows single tweens through their life: start, delay, loops, pause, restart, completion and
 * kill. Most tests start a Recorded tween, run a counted number of 1/60 s frames and compare its
 * value and its list of calls. With a linear ease from 0 to 10 over one second, the value after n
 * frames is n / 6, so 30 frames give 5. Handles stay usable after the tween has ended, which is
 * how the tests ask whether it is still active. The last test waits for tweens from a routine and
 * through a task.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/runtime/maths/MathTestHelpers.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

using TweenTest = TweenFixture;

// A float tween over one second from 0 to 10 that writes down every call it makes.
struct Recorded {
    // The tween starts from whatever this holds when it first plays, so a test may change it
    // beforehand.
    float value = 0.0f;
    std::vector<std::string> calls;

    // Each callback captures this, so the object must stay in place and outlive the tween. The
    // returned handle lets a test chain further settings before the first frame.
    Tween Start(float end = 10.0f, float duration = 1.0f) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { calls.push_back("start"); })
            .OnPlay([this] { calls.push_back("play"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
};

TEST_F(TweenTest, MovesOverItsDurationThenCompletesAndDies) {
    Transform& transform = NewTransform();
    int completions = 0;
    const Tween tween =
        Tweens::DOMove(transform, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(30);
    EXPECT_NEAR(transform.position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(30);
    EXPECT_TRUE(mathtest::Near(transform.position(), {6, 0, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallsArriveInOrder) {
    Recorded recorded;
    recorded.Start();
    Frames(61);
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"start", "play", "step", "complete", "kill"}));
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheCalls) {
    Recorded recorded;
    recorded.value = 5.0f;
    recorded.Start().SetDelay(0.5f);
    Frames(29);
    EXPECT_EQ(recorded.value, 5.0f);
    EXPECT_TRUE(recorded.calls.empty());
    Frames(31);
    EXPECT_EQ(recorded.calls.front(), "start");
    // Half of the way from 5 to 10. A frame moves the value by about 0.083, so the tolerance
    // forgives a start that is one frame off.
    EXPECT_NEAR(recorded.value, 7.5f, 0.1f);
}

struct LoopCase {
    LoopType type;
    int loops;
    float end;
};

std::ostream& operator<<(std::ostream& out, const LoopCase& c) {
    return out << static_cast<int>(c.type) << " x" << c.loops;
}

// TestWithParam would bring in a second testing::Test base next to the fixture's own, so only the
// parameter interface is added.
class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// From 2 to 5: a restart ends on the end, a yoyo on whichever end its last loop heads to, incremental
// loops add the whole change each time.
TEST_P(TweenLoopTest, EndsOnTheValueItsLoopsLeadTo) {
    float value = 2.0f;
    int steps = 0;
    const Tween tween =
        Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 5.0f, 0.5f)
            .SetLoops(GetParam().loops, GetParam().type)
            .OnStepComplete([&] { ++steps; });
    // A loop of 0.5 s takes 30 frames; the extra one gives the last loop room to finish.
    Frames(30 * GetParam().loops + 1);
    EXPECT_FLOAT_EQ(value, GetParam().end);
    EXPECT_EQ(steps, GetParam().loops);
    EXPECT_FALSE(tween.IsActive());
}

// The change is 3. Two yoyo loops come back to 2, three end on 5, and three incremental loops
// reach 2 + 3 * 3 = 11.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 5.0f},
                                           LoopCase{LoopType::Yoyo, 2, 2.0f},
                                           LoopCase{LoopType::Yoyo, 3, 5.0f},
                                           LoopCase{LoopType::Incremental, 3, 11.0f}));

TEST_F(TweenTest, YoyoPlaysItsSecondLoopBackwards) {
    Recorded recorded;
    recorded.Start().SetLoops(2, LoopType::Yoyo);
    Frames(75);
    // At 1.25 s the second loop has run a quarter of its way back from 10.
    EXPECT_NEAR(recorded.value, 7.5f, 1e-3f);
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndCompleteDoesNothing) {
    Recorded recorded;
    const Tween tween = recorded.Start().SetLoops(-1, LoopType::Restart);
    // This is 5.5 s: five whole loops and half of the sixth. An endless tween has no last loop to
    // jump to, so Complete must leave it playing.
    Frames(60 * 5 + 30);
    EXPECT_NEAR(recorded.value, 5.0f, 1e-3f);
    EXPECT_EQ(tween.CompletedLoops(), 5);
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, KillWithoutCompletionStopsWhereItIs) {
    Recorded recorded;
    const Tween tween = recorded.Start();
    Frames(30);
    tween.Kill();
    Frames(30);
    EXPECT_NEAR(recorded.value, 5.0f, 1e-3f);
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"start", "play", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
    Recorded recorded;
    const Tween tween = recorded.Start();
    Frames(30);
    tween.Kill(true);
    EXPECT_EQ(recorded.value, 10.0f);
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"start", "play", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompletionFromItsOwnUpdateCompletesOnce) {
    Recorded recorded;
    Tween tween = recorded.Start();
    int updates = 0;
    tween.OnUpdate([&] {
        // Kill(true) jumps to the end, and that jump makes one more update from inside this
        // callback, which is why the count ends at 11 and not 10. The test for equality keeps the
        // nested update from calling Kill again; with >= it would re-enter. The plain Kill after
        // it must not add a second "kill".
        if (++updates == 10) {
            tween.Kill(true);
            tween.Kill();
        }
    });
    Frames(20);
    EXPECT_EQ(recorded.value, 10.0f);
    EXPECT_EQ(updates, 11);
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"start", "play", "step", "complete", "kill"}));
}

TEST_F(TweenTest, HandleOfAKilledTweenIsInert) {
    Recorded recorded;
    Tween tween = recorded.Start();
    tween.Kill();
    // Settings and controls on a dead handle have to do nothing: the loop count is dropped, the
    // failing callback is not made, and Restart does not revive the tween.
    tween.SetLoops(3).OnComplete([] { FAIL(); });
    tween.Restart();
    tween.Play();
    tween.Complete();
    Frames(70);
    EXPECT_EQ(recorded.value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Tween().IsPlaying());
}

TEST_F(TweenTest, OwnerDestroyedMidTweenEndsItWithoutCalls) {
    Recorded recorded;
    GameObject* owner = GameObject::Create("owner");
    const Tween tween = recorded.Start().SetLink(owner);
    Frames(30);
    Object::Destroy(owner);
    Frames(60);
    // One frame moves the value by about 0.17, so the tolerance allows for a last step around the
    // destruction. Unlike Kill, losing the owner makes no "kill" call.
    EXPECT_NEAR(recorded.value, 5.0f, 0.2f);
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"start", "play"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsItWithoutTouchingIt) {
    Transform& transform = NewTransform();
    bool called = false;
    const Tween tween = Tweens::DOScale(transform, 3.0f, 1.0f).OnComplete([&] { called = true; });
    Frames(10);
    Object::Destroy(&transform.gameObject());
    Frames(60);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZero) {
    Recorded scaled;
    Recorded unscaled;
    scaled.Start();
    unscaled.Start().SetUpdate(true);
    Time::set_timeScale(0.0f);
    Frames(61);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(unscaled.value, 10.0f);
    Time::set_timeScale(1.0f);
    Frames(30);
    // The scaled tween spent 61 frames at time scale 0 without progress, so only these 30 count.
    EXPECT_NEAR(scaled.value, 5.0f, 0.2f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumesWithAPlayCall) {
    Recorded recorded;
    const Tween tween = recorded.Start();
    Frames(15);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Frames(30);
    EXPECT_NEAR(recorded.value, 2.5f, 1e-3f);
    tween.Play();
    // 15 frames before the pause and 45 after it make up the full second; the 30 in between do not
    // count. Resuming repeats "play" but not "start".
    Frames(45);
    EXPECT_EQ(recorded.value, 10.0f);
    EXPECT_EQ(recorded.calls,
              (std::vector<std::string>{"start", "play", "play", "step", "complete", "kill"}));
}

TEST_F(TweenTest, RestartGoesBackToTheStartValue) {
    Recorded recorded;
    // Without this the tween would die on completion, and there would be nothing left to restart.
    // Restart writes the start value at once, before the next frame.
    const Tween tween = recorded.Start().SetAutoKill(false);
    Frames(61);
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    EXPECT_EQ(recorded.value, 0.0f);
    Frames(30);
    EXPECT_NEAR(recorded.value, 5.0f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, GotoPausesAtThatMoment) {
    Recorded recorded;
    const Tween tween = recorded.Start();
    // Goto works before any frame has run: it starts the tween, sets the value for 0.25 s right
    // away and leaves the tween paused.
    tween.Goto(0.25f);
    EXPECT_EQ(recorded.value, 2.5f);
    Frames(10);
    EXPECT_EQ(recorded.value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, RelativeAndSpeedBasedEnds) {
    Transform& transform = NewTransform();
    transform.set_position({1, 0, 0});
    const Tween tween =
        Tweens::DOMove(transform, {2, 0, 0}, 4.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    // Speed based, the 4 is units per second: the relative end lies 2 units on, at x = 3, so the
    // move takes 0.5 s or 30 frames. Still active at 29 shows that the 4 was not used as a
    // duration, nor x = 2 as the end, which would take 15 frames.
    Frames(29);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_TRUE(mathtest::Near(transform.position(), {3, 0, 0}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    Recorded recorded;
    recorded.Start().SetEase(EaseCurve([](float t) { return t < 0.5f ? 0.0f : 1.0f; }));
    Frames(29);
    EXPECT_EQ(recorded.value, 0.0f);
    Frames(2);
    EXPECT_EQ(recorded.value, 10.0f);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
    testing::LogRecorder log;
    Recorded recorded;
    recorded.Start().OnUpdate([] { throw std::runtime_error("broken"); });
    Frames(61);
    EXPECT_EQ(recorded.value, 10.0f);
    // One exception for each of the tween's 60 updates; in the 61st frame it no longer runs.
    EXPECT_EQ(log.count(LogType::Exception), 60);
}

// Waits for a tween from a routine and notes the frame it woke in.
class Waiter : public Behaviour {
public:
    int wokeAt = 0;

    // The handle is taken by value so that the suspended routine keeps its own copy.
    Routine WaitFor(Tween tween) {
        co_await tween.WaitForCompletion();
        wokeAt = Time::frameCount();
    }
};

TEST_F(TweenTest, RoutinesAndTasksAwaitCompletionOrKill) {
    Recorded completing;
    Recorded killed;
    const Tween first = completing.Start(10.0f, 0.5f);
    const Tween second = killed.Start();
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->WaitFor(first));
    const Task<void> task = second.AsyncWaitForCompletion();
    Frames(30);
    EXPECT_EQ(waiter->wokeAt, 0);
    Frames(1);
    // The tween ends in frame 30 and the routine resumes in the next one. The task waits on the
    // other tween, which has half its second left, so only the kill can finish it here.
    EXPECT_EQ(waiter->wokeAt, 31);
    EXPECT_FALSE(task.IsCompleted());
    second.Kill();
    Frames(1);
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace platform
