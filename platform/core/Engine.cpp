/*
 * Drives the application frame by frame. Tick runs the start-up hooks, fixed steps, input,
 * updates, routines, drawing and destruction in a set order, and RunFrames, RunUntil and RunFor
 * repeat it. Systems hook into that order by phase. The newest engine is the current one, which
 * other code reaches through Current().
 */
#include "platform/core/Engine.h"

#include <cassert>

#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/InputScript.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
Engine* current = nullptr;
}

// `previous_` takes the old pointer before the body replaces it, so a nested engine can hand back
// to the outer one when it is destroyed.
Engine::Engine() : world_(loop_, routines_), scenes_(world_), previous_(current) {
    current = this;
    Time::Reset();
    Input::Reset();
    MainThread::BindToCurrentThread();
}

Engine::~Engine() {
    // Last registered runs first, while the tasks, routines and world are all still there to use.
    for (auto step = shutdownSteps_.rbegin(); step != shutdownSteps_.rend(); ++step) {
        (*step)();
    }
    tasks_.Clear();
    routines_.Clear();
    Resources::UnloadAll();
    world_.Clear();
    MainThread::Clear();
    // Restored last, so code that runs during the teardown above still finds this engine through
    // Current().
    current = previous_;
}

Engine& Engine::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::AddSystem(EnginePhase phase, std::function<void()> step) {
    systems_[phase].push_back(std::move(step));
}

void Engine::OnShutdown(std::function<void()> step) {
    shutdownSteps_.push_back(std::move(step));
}

void Engine::SetInputScript(std::unique_ptr<InputScript> script) {
    inputScript_ = std::move(script);
}

void Engine::Tick() {
    Time::BeginFrame(frameInterval());
    MainThread::Drain();
    // Runs ahead of the fixed steps so that Start comes before a first FixedUpdate. The second
    // call below picks up behaviours added since, before their first Update.
    loop_.RunStarts();
    while (Time::BeginFixedStep()) {
        loop_.RunFixedUpdate();
        RunSystems(EnginePhase::FixedStep);
        routines_.ResumeFixedStep();
        Time::EndFixedStep();
    }
    // The script goes before Input::BeginFrame, which applies what was queued, so its events count
    // in this same frame.
    if (inputScript_) {
        inputScript_->Apply();
    }
    Input::BeginFrame();
    RunSystems(EnginePhase::Input);
    loop_.RunStarts();
    loop_.RunUpdate();
    routines_.ResumeFrame();
    tasks_.ResumeFrame();
    RunSystems(EnginePhase::Tween);
    loop_.RunLateUpdate();
    loop_.RunOnGUI();
    RunSystems(EnginePhase::Draw);
    routines_.ResumeEndOfFrame();
    // Flushed once before a pending scene load and once after it, so objects destroyed by the load
    // do not wait for the next frame.
    world_.FlushDestroys();
    scenes_.FinishPendingLoad();
    world_.FlushDestroys();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        Tick();
    }
}

bool Engine::RunUntil(int maxFrames, const std::function<bool()>& done) {
    // The condition is tested before each tick and once more after the last, so with `maxFrames` 0
    // it is still tested once.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Tick();
    }
    return done();
}

void Engine::RunFor(double seconds) {
    // At 60 frames a second the slack is about 0.0083: a run meant to end at 1.0 stops when the
    // clock reads 0.99999 instead of ticking once more.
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
    // Set before the hooks run, so a hook that calls Quit again returns at once.
    quitRequested_ = true;
    loop_.ForEachLive([](Behaviour& b) { b.OnApplicationQuit(); });
    PlayerPrefs::Save();
    Log::Info("Application quit");
}

void Engine::RunSystems(EnginePhase phase) {
    const auto found = systems_.find(phase);
    if (found == systems_.end()) {
        return;
    }
    for (const auto& step : found->second) {
        step();
    }
}

}  // namespace platform
