#include "platform/core/loop/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/input/Input.h"
#include "platform/core/input/InputScript.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/tasks/Tasks.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Time;

class FixedCounter : public platform::Behaviour {
public:
    int steps = 0;
    float stepTime = 0.0f;
    void FixedUpdate() override {
        ++steps;
        stepTime = Time::deltaTime();
    }
};

// Walks by the joystick axes and counts presses, so that its state is the whole input's trace.
class Walker : public platform::Behaviour {
public:
    int presses = 0;
    void Update() override {
        const platform::Vector3 move(platform::Input::GetAxis("Horizontal"), 0,
                                     platform::Input::GetAxis("Vertical"));
        transform().Translate(move * (3.0f * Time::deltaTime()), false);
        if (platform::Input::GetMouseButtonDown(0))
            ++presses;
    }
};

class Listener : public platform::Behaviour {
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

using EngineTest = testing_support::EngineFixture;

// The frame-order trace: "<frame>:<what>".
std::vector<std::string>& FrameTrace() {
    static std::vector<std::string> trace;
    return trace;
}

void Note(const std::string& what) {
    FrameTrace().push_back(std::to_string(Time::frameCount()) + ":" + what);
}

// Writes down each of its hooks under its object's name, and on a given frame and hook does what the
// frame-order test asks.
class FrameRecorder : public platform::Behaviour {
public:
    // Frame 1, LateUpdate: makes B, which survives scene loads.
    bool makesLate = false;
    // Frame 2, FixedUpdate: makes C. Update: destroys B and asks for the scene "Next".
    bool makesFixedAndLoads = false;
    // Awake: destroys its own object.
    bool destroysItself = false;

    void Serialize(platform::FieldVisitor& visitor) override {
        visitor.Field("destroysItself", destroysItself);
    }
    void Awake() override {
        Note(name() + ".Awake");
        if (destroysItself) {
            Destroy(&gameObject());
        }
    }
    void Start() override { Note(name() + ".Start"); }
    void FixedUpdate() override {
        Note(name() + ".FixedUpdate");
        if (makesFixedAndLoads && Time::frameCount() == 2) {
            Make("C");
        }
    }
    void Update() override {
        Note(name() + ".Update");
        if (makesFixedAndLoads && Time::frameCount() == 2) {
            Destroy(GameObject::Find("B"));
            platform::SceneManager::LoadSceneAsync("Next");
        }
    }
    void LateUpdate() override {
        Note(name() + ".LateUpdate");
        if (makesLate && Time::frameCount() == 1) {
            DontDestroyOnLoad(&Make("B").gameObject());
        }
    }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }

    static FrameRecorder& Make(const std::string& name) {
        return *GameObject::Create(name)->AddComponent<FrameRecorder>();
    }
};

platform::Routine EveryFrame() {
    for (;;) {
        co_await platform::NextFrame{};
        Note("routine");
    }
}

platform::Routine EveryEndOfFrame() {
    for (;;) {
        co_await platform::EndOfFrame{};
        Note("end of frame");
    }
}

platform::Task<void> EveryFrameTask() {
    for (;;) {
        co_await platform::Tasks::NextFrame();
        Note("task");
    }
}

// The frame in the order game code relies on, step by step over three frames at 60 a second (the first
// fixed step falls in frame 2). Behaviours made late in a frame start before the next fixed step, those
// made in a fixed step start before Update; the frame's destroys go before the scene switch, and what
// the new scene destroys as it wakes goes in the same frame.
TEST_F(EngineTest, AFrameRunsItsStepsInOrder) {
    platform::TypeRegistry::Register<FrameRecorder>("Tests.FrameRecorder");
    WriteAsset("Scenes/Next.json", R"({"objects": [{"name": "N", "components": [
        {"type": "Tests.FrameRecorder", "fields": {"destroysItself": true}}]}]})");
    FrameTrace().clear();
    for (const auto& [phase, name] : {std::pair{platform::EnginePhase::FixedStep, "fixed step"},
                                      {platform::EnginePhase::Input, "input"},
                                      {platform::EnginePhase::Tween, "tween"},
                                      {platform::EnginePhase::Navigation, "navigation"},
                                      {platform::EnginePhase::Draw, "draw"}}) {
        engine().AddStep(phase, [name] { Note(name); });
    }
    FrameRecorder& a = FrameRecorder::Make("A");
    a.makesLate = true;
    a.makesFixedAndLoads = true;
    auto* host = GameObject::Create("Host")->AddComponent<platform::Behaviour>();
    platform::Object::DontDestroyOnLoad(&host->gameObject());
    host->StartCoroutine(EveryFrame());
    host->StartCoroutine(EveryEndOfFrame());
    EveryFrameTask().Forget();

    engine().RunFrames(3);

    EXPECT_THAT(
        FrameTrace(),
        testing::ElementsAre(
            "0:A.Awake",
            // Frame 1: no fixed step yet; A makes B in LateUpdate.
            "1:A.Start", "1:input", "1:A.Update", "1:routine", "1:task", "1:tween", "1:navigation",
            "1:A.LateUpdate", "1:B.Awake", "1:draw", "1:end of frame",
            // Frame 2: B starts before the fixed step; C, made in it, starts before Update.
            "2:B.Start", "2:A.FixedUpdate", "2:C.Awake", "2:B.FixedUpdate", "2:fixed step", "2:input",
            "2:C.Start", "2:A.Update", "2:B.Update", "2:C.Update", "2:routine", "2:task", "2:tween",
            "2:navigation", "2:A.LateUpdate", "2:B.LateUpdate", "2:C.LateUpdate", "2:draw", "2:end of frame",
            // The destroy of B, then the switch to Next, whose N destroys itself as it wakes.
            "2:B.OnDestroy", "2:A.OnDestroy", "2:C.OnDestroy", "2:N.Awake", "2:N.OnDestroy",
            // Frame 3: the new scene's first frame.
            "3:fixed step", "3:input", "3:routine", "3:task", "3:tween", "3:navigation", "3:draw",
            "3:end of frame"));
}

TEST_F(EngineTest, FixedStepsKeepPaceWithGameTimeOverALongRun) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    engine().RunFrames(6000);  // 100 s at 60 frames a second
    EXPECT_NEAR(counter->steps, 5000, 1);
    EXPECT_FLOAT_EQ(counter->stepTime, 0.02f);
    EXPECT_EQ(Time::frameCount(), 6000);
}

TEST_F(EngineTest, TimeScaleSlowsFixedStepsButNotRealTime) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    Time::set_timeScale(0.5f);
    engine().RunFrames(600);
    EXPECT_NEAR(counter->steps, 250, 1);
    EXPECT_NEAR(Time::time(), 5.0f, 0.01f);
    EXPECT_NEAR(Time::unscaledTime(), 10.0f, 0.01f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.0f, 0.01f);

    Time::set_timeScale(0.0f);
    const int before = counter->steps;
    engine().RunFrames(60);
    EXPECT_EQ(counter->steps, before);
}

TEST_F(EngineTest, TheTargetFrameRateSetsTheVirtualFrame) {
    platform::Application::set_targetFrameRate(30);
    engine().RunFrames(30);
    platform::Application::set_targetFrameRate(-1);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-3f);
}

TEST_F(EngineTest, PauseResumeAndQuitReachLiveBehavioursInOrder) {
    auto* listener = GameObject::Create("l")->AddComponent<Listener>();
    engine().SetPaused(true);
    engine().SetPaused(true);
    engine().SetPaused(false);
    engine().Quit();
    engine().Quit();
    EXPECT_THAT(listener->heard, testing::ElementsAre("blur", "pause", "resume", "focus", "quit"));
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(EngineTest, RunUntilReportsWhetherThePredicateHeld) {
    EXPECT_TRUE(engine().RunUntil(100, [] { return Time::frameCount() >= 10; }));
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_FALSE(engine().RunUntil(5, [] { return false; }));
    EXPECT_EQ(Time::frameCount(), 15);
}

struct Trace {
    platform::Vector3 position;
    int presses;
};

// Runs a fresh engine over the script and answers where the walker ended.
Trace Replay(const std::string& script) {
    Engine engine;
    auto* walker = GameObject::Create("w")->AddComponent<Walker>();
    engine.SetInputScript(platform::InputScript::Parse(script, "test"));
    engine.RunFrames(240);
    return {walker->transform().position(), walker->presses};
}

TEST_F(EngineTest, TheSameScriptedInputGivesTheSameRunTwice) {
    const std::string script =
        "{\"frame\": 10, \"axis\": \"Vertical\", \"value\": 1}\n"
        "{\"time\": 1.0, \"axis\": \"Horizontal\", \"value\": -0.5}\n"
        "{\"frame\": 70, \"pointer\": \"down\", \"x\": 100, \"y\": 200}\n"
        "{\"frame\": 75, \"pointer\": \"up\", \"x\": 100, \"y\": 200}\n"
        "{\"time\": 2.5, \"axis\": \"Vertical\", \"value\": 0}\n"
        "{\"frame\": 200, \"pointer\": \"down\", \"x\": 5, \"y\": 5}\n";
    const Trace first = Replay(script);
    const Trace second = Replay(script);
    EXPECT_EQ(first.position.x, second.position.x);
    EXPECT_EQ(first.position.z, second.position.z);
    EXPECT_EQ(first.presses, 2);
    EXPECT_EQ(second.presses, 2);
    EXPECT_NEAR(first.position.z, 3.0f * (2.5f - 10.0f / 60.0f), 0.1f);
    EXPECT_LT(first.position.x, -1.0f);
}

TEST_F(EngineTest, ShutdownStepsRunLastAddedFirstBeforeTheTasksGo) {
    std::vector<std::string> order;
    int parkedAtShutdown = -1;
    {
        Engine inner;
        inner.OnShutdown([&] { order.push_back("first"); });
        inner.OnShutdown([&] {
            order.push_back("second");
            parkedAtShutdown = inner.tasks().PendingCount();
        });
        platform::Tasks::NextFrame().Forget();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(parkedAtShutdown, 1);
}

TEST_F(EngineTest, ADamagedScriptLineIsSkipped) {
    const auto script =
        platform::InputScript::Parse("{\"frame\": 1, \"key\": \"Space\"}\nnot json\n{\"x\": 1}\n", "test");
    EXPECT_EQ(script->remaining(), 1u);
}

}  // namespace

namespace {

// Counts how often it resumed after a physics step, and what the fixed clock read then.
platform::Routine CountFixedSteps(int& resumed, std::vector<double>& clocks) {
    for (;;) {
        co_await platform::WaitForFixedUpdate{};
        ++resumed;
        clocks.push_back(Time::fixedTimeAsDouble());
    }
}

TEST_F(EngineTest, ARoutineWaitingForThePhysicsStepResumesOncePerStep) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    int resumed = 0;
    std::vector<double> clocks;
    counter->StartCoroutine(CountFixedSteps(resumed, clocks));
    engine().RunFrames(60);
    EXPECT_EQ(resumed, counter->steps);
    ASSERT_GE(clocks.size(), 2u);
    EXPECT_NEAR(clocks[1] - clocks[0], 0.02, 1e-9);

    Time::set_timeScale(0.0f);
    const int before = resumed;
    engine().RunFrames(30);
    EXPECT_EQ(resumed, before);
}

TEST_F(EngineTest, TheFixedUnscaledClockAddsEachStepBeforeScaling) {
    Time::set_timeScale(0.5f);
    engine().RunFrames(120);  // 2 s of real time: 1 s of game time, 50 steps of 0.02 s
    EXPECT_NEAR(Time::fixedTimeAsDouble(), 1.0, 0.021);
    EXPECT_NEAR(Time::fixedUnscaledTimeAsDouble(), 2.0 * Time::fixedTimeAsDouble(), 1e-9);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-6);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 2.0, 1e-6);
}

}  // namespace
