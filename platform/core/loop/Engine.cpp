#include "platform/core/loop/Engine.h"

#include <cassert>

#include "platform/core/input/Input.h"
#include "platform/core/input/InputScript.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/storage/PlayerPrefs.h"

namespace platform {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : world_(loop_, routines_), scenes_(world_), previous_(current) {
    current = this;
    Time::Reset();
    Input::Reset();
    MainThread::BindToCurrentThread();
}

Engine::~Engine() {
    for (auto step = shutdownSteps_.rbegin(); step != shutdownSteps_.rend(); ++step) {
        (*step)();
    }
    tasks_.Clear();
    routines_.Clear();
    Resources::UnloadAll();
    world_.Clear();
    DropSystems();
    MainThread::Clear();
    current = previous_;
}

Engine& Engine::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::AddStep(EnginePhase phase, std::function<void()> step) {
    steps_[phase].push_back(std::move(step));
}

void Engine::OnShutdown(std::function<void()> step) {
    shutdownSteps_.push_back(std::move(step));
}

void Engine::SetInputScript(std::unique_ptr<InputScript> script) {
    inputScript_ = std::move(script);
}

void Engine::Tick() {
    if (profile_) {
        profile_->BeginFrame();
    }
    Time::BeginFrame(frameInterval());
    MainThread::Drain();
    // Behaviours made since the last Update (in LateUpdate, OnGUI, at the end of the frame, by the scene
    // load or by a post) start before their first FixedUpdate.
    loop_.RunStarts();
    Lap(&FrameProfile::behaviours);
    while (Time::BeginFixedStep()) {
        loop_.RunFixedUpdate();
        Lap(&FrameProfile::fixedBehaviours);
        RunSteps(EnginePhase::FixedStep);
        Lap(&FrameProfile::physics);
        routines_.ResumeFixedStep();
        Time::EndFixedStep();
        Lap(&FrameProfile::fixedBehaviours);
    }
    if (inputScript_) {
        inputScript_->Apply();
    }
    Input::BeginFrame();
    RunSteps(EnginePhase::Input);
    // Behaviours made in FixedUpdate, by trigger events or by the input step start before their first
    // Update.
    loop_.RunStarts();
    loop_.RunUpdate();
    routines_.ResumeFrame();
    tasks_.ResumeFrame();
    Lap(&FrameProfile::behaviours);
    RunSteps(EnginePhase::Tween);
    Lap(&FrameProfile::tweens);
    RunSteps(EnginePhase::Navigation);
    Lap(&FrameProfile::navigation);
    loop_.RunLateUpdate();
    Lap(&FrameProfile::lateUpdate);
    loop_.RunOnGUI();
    RunSteps(EnginePhase::Draw);
    routines_.ResumeEndOfFrame();
    // The frame's destroys go before a scene switch, so that the old scene's objects are gone as one.
    world_.FlushDestroys();
    scenes_.FinishPendingLoad();
    // The old scene's memory, and whatever the new scene's Awake and OnEnable destroyed, go before the
    // next frame.
    world_.FlushDestroys();
    Lap(&FrameProfile::rest);
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        Tick();
    }
}

bool Engine::RunUntil(int maxFrames, const std::function<bool()>& done) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Tick();
    }
    return done();
}

void Engine::RunFor(double seconds) {
    const double end = Time::time() + seconds;
    // Compare with half a frame of slack: the float clock never lands exactly on the end.
    while (!quitRequested_ && Time::time() + frameInterval() * 0.5 < end) {
        Tick();
    }
}

double Engine::frameInterval() const {
    const int rate = Application::targetFrameRate();
    return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    // The order a phone gives: focus goes before the pause, and comes back after the resume.
    if (paused) {
        loop_.ForEachLive([](Behaviour& b) { b.OnApplicationFocus(false); });
        loop_.ForEachLive([](Behaviour& b) { b.OnApplicationPause(true); });
    } else {
        loop_.ForEachLive([](Behaviour& b) { b.OnApplicationPause(false); });
        loop_.ForEachLive([](Behaviour& b) { b.OnApplicationFocus(true); });
    }
}

void Engine::Quit() {
    if (quitRequested_) {
        return;
    }
    quitRequested_ = true;
    loop_.ForEachLive([](Behaviour& b) { b.OnApplicationQuit(); });
    PlayerPrefs::Save();
    Log::Info("Application quit");
}

void Engine::RunSteps(EnginePhase phase) {
    const auto found = steps_.find(phase);
    if (found == steps_.end()) {
        return;
    }
    for (const auto& step : found->second) {
        step();
    }
}

void Engine::DropSystems() {
    for (auto slot = made_.rbegin(); slot != made_.rend(); ++slot) {
        systems_[*slot].reset();
    }
    made_.clear();
}

}  // namespace platform
