#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/loop/BehaviourLoop.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/World.h"
#include "platform/core/tasks/TaskScheduler.h"

namespace platform {

class InputScript;

// Places in the frame where the engine's other parts (physics, input devices, tweens, the front end)
// run their own step.
enum class EnginePhase {
    FixedStep,  // after FixedUpdate, once per fixed step: the physics step and its trigger events
    Input,      // before Update: pointer, touch and key state for the frame
    Tween,      // after routines and tasks
    Draw,       // after OnGUI: the front end shows the frame
};

// The engine: owns the world, the scenes, the behaviour loop, the routine and task schedulers, and runs
// the frame. One engine is current at a time; the game, the tests and the executable each make one.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }
    BehaviourLoop& loop() { return loop_; }
    RoutineScheduler& routines() { return routines_; }
    TaskScheduler& tasks() { return tasks_; }

    // Runs `step` at `phase` of every frame, in the order added.
    void AddSystem(EnginePhase phase, std::function<void()> step);
    // Runs `step` when the engine shuts down, before its tasks, routines and world go; the last added runs
    // first. Parts that own threads (HTTP workers) join them here, so that none outlives the engine.
    void OnShutdown(std::function<void()> step);
    // Replays scripted input from now on.
    void SetInputScript(std::unique_ptr<InputScript> script);

    // One frame: clocks, posts from other threads, fixed steps, input, Update, routines and tasks,
    // tweens, LateUpdate, OnGUI, the front end, end-of-frame routines, destroys and scene loads.
    void Tick();
    void RunFrames(int frames);
    // Ticks until `done` answers true (checked before each frame) or `maxFrames` ran; true when done.
    bool RunUntil(int maxFrames, const std::function<bool()>& done);
    // Ticks until `seconds` of game time have passed or the application quits.
    void RunFor(double seconds);
    // Seconds one frame takes on the virtual clock: 1 / target frame rate, 1/60 when none is set.
    double frameInterval() const;

    // The application goes to the background (true) or comes back; every live behaviour hears it.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Ends the run after this frame; every live behaviour hears OnApplicationQuit once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

private:
    void RunSystems(EnginePhase phase);

    BehaviourLoop loop_;
    RoutineScheduler routines_;
    TaskScheduler tasks_;
    World world_;
    SceneManager scenes_;
    std::map<EnginePhase, std::vector<std::function<void()>>> systems_;
    std::vector<std::function<void()>> shutdownSteps_;
    std::unique_ptr<InputScript> inputScript_;
    bool paused_ = false;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace platform
