/*
 * Runs coroutines, a cancellable task and calls made by method name on components, steps the
 * engine by frames or seconds, and checks when the work goes on and when it ends. Walk and Patrol
 * report through a Progress record that the fixture owns, so a test can still read it after the
 * host is gone. Calls by name are counted on a Bell, whose methods are registered before the
 * component is created.
 */
#include "platform/core/objects/Behaviour.h"

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/tasks/OperationCanceledException.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/tasks/Tasks.h"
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

// Lives as a local in the coroutine frame, so its destructor runs whenever the frame goes:
// destroyed at a suspended co_await, or left by an exception.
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

// The loop has no exit of its own. Cancelling the token ends it at the Delay, and the guard is
// unwound with the frame.
platform::Task<void> Patrol(Progress* progress, platform::CancellationToken token) {
    Unwinder guard{progress};
    for (;;) {
        co_await platform::Tasks::Delay(0.1f, platform::DelayType::DeltaTime, token);
        ++progress->steps;
    }
}

class Host : public platform::Behaviour {};

// Counts the named calls it receives.
class Bell : public platform::Behaviour {
public:
    int rings = 0;
    int chimes = 0;
    void Ring() { ++rings; }
    void Chime() { ++chimes; }

    static void Register() {
        platform::TypeRegistry::Register<Bell>("Tests.Bell")
            .Method("Ring", &Bell::Ring)
            .Method("Chime", &Bell::Chime);
    }
};

class BehaviourTest : public testing_support::EngineFixture {
protected:
    // Routines may outlive a test's body until the engine goes down, so their progress lives here.
    Progress progress;
    Progress kept;
    Progress ended;

    Host* MakeHost(const std::string& name = "host") {
        return GameObject::Create(name)->AddComponent<Host>();
    }
    Bell* MakeBell() {
        Bell::Register();
        return GameObject::Create("bell")->AddComponent<Bell>();
    }
};

TEST_F(BehaviourTest, ARoutineEndsWithItsHostAndNeverResumesAfterwards) {
    Host* host = MakeHost();
    host->StartCoroutine(Walk(&progress));
    engine().RunFrames(30);
    const int before = progress.steps;
    // Only a lower bound, so the test does not hang on how the 0.1 s waits round to whole frames.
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
    // The guard exists only once the body has begun, so unwound with zero steps means that
    // StartCoroutine ran Walk up to its first wait at once, and deactivation ended it there.
    EXPECT_TRUE(ended.unwound);
    EXPECT_EQ(ended.steps, 0);
}

TEST_F(BehaviourTest, AnInactiveObjectCannotStartARoutine) {
    Host* host = MakeHost();
    host->gameObject().SetActive(false);
    // The call still returns a handle; the refusal shows in IsRunning and in the empty routine
    // count.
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

    // Only the component is destroyed, not its object, and the host never started the task: the
    // token is their one link.
    Object::Destroy(host);
    engine().RunFrames(3);
    EXPECT_TRUE(patrol.IsCanceled());
    EXPECT_TRUE(progress.unwound);
    EXPECT_EQ(progress.steps, before);
}

TEST_F(BehaviourTest, ARoutineOnASurvivorOutlivesASceneLoadThatItAwaits) {
    WriteAsset("Scenes/Next.json", R"({"objects": [{"name": "Sign"}]})");
    Host* host = MakeHost("app");
    platform::SceneManager::DontDestroyOnLoad(host->gameObject());
    std::string seen;
    // The lambda captures nothing and takes the pointer as a parameter, because parameters are
    // copied into the coroutine frame while captures would stay in the lambda object.
    const auto load = [](std::string* seen) -> Routine {
        const auto operation = platform::SceneManager::LoadSceneAsync("Next");
        // The operation is a local of the suspended frame, so the reference stays valid each time
        // the condition is polled.
        co_await platform::WaitUntil{[&operation] { return operation->isDone(); }};
        *seen = platform::SceneManager::GetActiveScene().name();
        co_await platform::NextFrame{};
        *seen += GameObject::Find("Sign") ? "+sign" : "";
    };
    host->StartCoroutine(load(&seen));
    engine().RunFrames(5);
    EXPECT_EQ(seen, "Next+sign");
}

TEST_F(BehaviourTest, InvokeCallsTheNamedMethodOnceItsDelayIsOver) {
    Bell* bell = MakeBell();
    bell->Invoke("Ring", 0.5f);
    EXPECT_TRUE(bell->IsInvoking("Ring"));
    EXPECT_FALSE(bell->IsInvoking("Chime"));
    engine().RunFor(0.4);
    EXPECT_EQ(bell->rings, 0);

    // 0.4 + 0.2 = 0.6 s is past the 0.5 s delay; the further second below would expose a repeat.
    engine().RunFor(0.2);
    EXPECT_EQ(bell->rings, 1);
    EXPECT_FALSE(bell->IsInvoking("Ring"));
    engine().RunFor(1.0);
    EXPECT_EQ(bell->rings, 1);
}

TEST_F(BehaviourTest, CancellingByNameLeavesTheOtherCallsAndCancellingAllStopsThem) {
    Bell* bell = MakeBell();
    bell->InvokeRepeating("Ring", 0.1f, 0.25f);
    bell->InvokeRepeating("Chime", 0.1f, 0.25f);
    engine().RunFor(1.05);
    // Due at 0.1, 0.35, 0.6 and 0.85 s; the fifth call would come at 1.1 s, after the 1.05 s run
    // so far.
    EXPECT_EQ(bell->rings, 4);

    bell->CancelInvoke("Ring");
    EXPECT_FALSE(bell->IsInvoking("Ring"));
    EXPECT_TRUE(bell->IsInvoking("Chime"));
    engine().RunFor(1.0);
    EXPECT_EQ(bell->rings, 4);
    // By 2.05 s the chimes at 1.1, 1.35, 1.6 and 1.85 s have joined the first four.
    EXPECT_EQ(bell->chimes, 8);

    bell->CancelInvoke();
    engine().RunFor(1.0);
    EXPECT_EQ(bell->chimes, 8);
    EXPECT_FALSE(bell->IsInvoking("Chime"));
}

TEST_F(BehaviourTest, AnUnknownMethodIsLoggedAndACallEndsWithItsHost) {
    Bell* bell = MakeBell();
    platform::testing::LogRecorder log;
    bell->InvokeRepeating("Knock", 0.1f, 0.1f);
    engine().RunFor(0.5);
    // Several 0.1 s periods fit into the run, yet there is one error: an unknown name ends the
    // repetition instead of logging at each period.
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_FALSE(bell->IsInvoking("Knock"));

    bell->Invoke("Ring", 0.2f);
    // A pending Invoke counts as a routine, so the count also shows that the failed repetition
    // left nothing behind.
    EXPECT_EQ(engine().routines().Count(), 1);
    Object::Destroy(&bell->gameObject());
    engine().RunFor(0.5);
    EXPECT_EQ(engine().routines().Count(), 0);
}

}  // namespace
