/*
 * Checks how long routines and tasks live relative to the behaviour that hosts them. Endless
 * coroutines count their steps in a Progress, and a guard inside each coroutine frame records when
 * that frame is torn down. Tests start one, run engine frames, then destroy, disable or deactivate
 * the host and compare the counts before and after. The last test has a routine wait across a
 * scene load.
 */
#include "platform/core/Behaviour.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/OperationCanceledException.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineWaits.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Task.h"
#include "platform/core/Tasks.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Object;
using platform::Ref;
using platform::Routine;

// Counts how far a routine got, and whether its frame was torn down.
struct Progress {
    int steps = 0;
    bool unwound = false;
};

// Lives as a local in a coroutine, so its destructor runs when the frame is destroyed while
// suspended as well as when the body is left. The Progress it points to must outlive that frame.
struct Unwinder {
    Progress* progress;
    ~Unwinder() { progress->unwound = true; }
};

Routine Walk(Progress* progress) {
    Unwinder guard{progress};
    for (;;) {
        co_await platform::WaitSeconds{0.1f};
        ++progress->steps;
    }
}

// The loop never tests the token itself; cancellation gets in only through the Delay it awaits.
platform::Task<void> Patrol(Progress* progress, platform::CancellationToken token) {
    Unwinder guard{progress};
    for (;;) {
        co_await platform::Tasks::Delay(0.1f, platform::DelayType::DeltaTime, token);
        ++progress->steps;
    }
}

class Host : public platform::Behaviour {};

class BehaviourTest : public testing_support::EngineFixture {
protected:
    // Routines may outlive a test's body until the engine goes down, so their progress lives here.
    Progress progress;
    Progress kept;
    Progress ended;

    Host* MakeHost(const std::string& name = "host") {
        return GameObject::Create(name)->AddComponent<Host>();
    }
};

TEST_F(BehaviourTest, ARoutineEndsWithItsHostAndNeverResumesAfterwards) {
    Host* host = MakeHost();
    host->StartCoroutine(Walk(&progress));
    engine().RunFrames(30);
    const int before = progress.steps;
    // Thirty frames are 0.5 s. Even if rounding stretches each 0.1 s wait from six frames to
    // seven, four steps fit.
    EXPECT_GE(before, 4);

    Object::Destroy(&host->gameObject());
    engine().RunFrames(30);
    EXPECT_TRUE(progress.unwound);
    EXPECT_EQ(progress.steps, before);
}

TEST_F(BehaviourTest, DeactivatingTheHostEndsItsRoutinesButDisablingDoesNot) {
    Host* disabled = MakeHost("disabled");
    Host* deactivated = MakeHost("deactivated");
    disabled->StartCoroutine(Walk(&kept));
    deactivated->StartCoroutine(Walk(&ended));

    disabled->set_enabled(false);
    deactivated->gameObject().SetActive(false);
    engine().RunFrames(30);
    EXPECT_GT(kept.steps, 0);
    // The guard exists only once the body has begun, so this also shows that StartCoroutine runs
    // the routine up to its first wait at once.
    EXPECT_TRUE(ended.unwound);
    EXPECT_EQ(ended.steps, 0);
}

TEST_F(BehaviourTest, AnInactiveObjectCannotStartARoutine) {
    Host* host = MakeHost();
    host->gameObject().SetActive(false);
    // A refused start still returns a handle that can be asked, and leaves nothing in the
    // scheduler.
    const platform::RoutineHandle handle = host->StartCoroutine(Walk(&progress));
    engine().RunFrames(30);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(progress.steps, 0);
    EXPECT_EQ(engine().routines().Count(), 0);
}

TEST_F(BehaviourTest, TheDestroyTokenCancelsATaskAtItsAwaitPoint) {
    Host* host = MakeHost();
    platform::Task<void> patrol = Patrol(&progress, host->GetCancellationTokenOnDestroy());
    engine().RunFrames(30);
    EXPECT_GT(progress.steps, 0);
    const int before = progress.steps;

    // Destroys only the component, not its object; that is enough to cancel the token.
    Object::Destroy(host);
    engine().RunFrames(3);
    EXPECT_TRUE(patrol.IsCanceled());
    EXPECT_TRUE(progress.unwound);
    EXPECT_EQ(progress.steps, before);
}

TEST_F(BehaviourTest, ARoutineOnASurvivorOutlivesASceneLoadThatItAwaits) {
    WriteAsset("Scenes/Next.json", R"({"objects": [{"name": "Sign"}]})");
    Host* host = MakeHost("app");
    // Without this the load would destroy the host and end the routine before it could see the new
    // scene.
    platform::SceneManager::DontDestroyOnLoad(host->gameObject());
    std::string seen;
    const auto load = [](std::string* seen) -> Routine {
        const auto operation = platform::SceneManager::LoadSceneAsync("Next");
        // The operation is a local of the routine's frame, so the captured reference stays valid
        // while the routine is suspended.
        co_await platform::WaitUntil{[&operation] { return operation->isDone(); }};
        *seen = platform::SceneManager::GetActiveScene().name();
        co_await platform::NextFrame{};
        *seen += GameObject::Find("Sign") ? "+sign" : "";
    };
    host->StartCoroutine(load(&seen));
    engine().RunFrames(5);
    EXPECT_EQ(seen, "Next+sign");
}

}  // namespace
