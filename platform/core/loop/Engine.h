#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/loop/BehaviourLoop.h"
#include "platform/core/loop/FrameProfile.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/World.h"
#include "platform/core/tasks/TaskScheduler.h"

namespace platform {

class InputScript;

// Places in the frame where the engine's other parts (physics, input devices, tweens, navigation, the
// front end) run their own step, in this order within a frame.
enum class EnginePhase {
    FixedStep,   // after FixedUpdate, once per fixed step: the physics step and its trigger events
    Input,       // before Update: pointer, touch and key state for the frame
    Tween,       // after routines and tasks: every tween and delayed call moves
    Navigation,  // after the tweens, before LateUpdate: paths are found and agents move
    Draw,        // after OnGUI: the front end shows the frame
};

// The engine: owns the world, the scenes, the behaviour loop, the routine and task schedulers, the
// systems (physics, navigation, tweens) in one typed slot each, and runs the frame. One engine is current
// at a time; the game, the tests and the executable each make one.
class Engine {
private:
    // A system the engine owns, whatever its type.
    struct OwnedSystem {
        virtual ~OwnedSystem() = default;
    };
    template <typename T>
    struct SystemOf final : OwnedSystem {
        T system;
        explicit SystemOf(Engine& engine) : system(engine) {}
    };

    BehaviourLoop loop_;
    RoutineScheduler routines_;
    TaskScheduler tasks_;
    World world_;
    SceneManager scenes_;
    // The systems' steps by phase, each phase's in the order added.
    std::map<EnginePhase, std::vector<std::function<void()>>> steps_;
    // The systems by slot number (SlotOf<T>); empty until a system is first asked for.
    std::vector<std::unique_ptr<OwnedSystem>> systems_;
    // The slots in the order their systems were made; they go in the reverse order.
    std::vector<std::size_t> made_;
    std::vector<std::function<void()>> shutdownSteps_;
    std::unique_ptr<InputScript> inputScript_;
    bool paused_ = false;
    bool quitRequested_ = false;
    // Where the frames' time goes, when someone asks.
    FrameProfile* profile_ = nullptr;
    // The engine that was current before this one; it is current again when this one goes.
    Engine* previous_ = nullptr;

public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that runs now: the one made last of those alive.
    static Engine& Current();
    // Whether any engine is alive; code that may run without one (a destructor, a query) asks first.
    static bool HasCurrent();

    // Every object and component alive, and the deferred destroys.
    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }
    // The behaviours' hooks: Awake, Start, Update, LateUpdate, OnGUI and the rest, in their order.
    BehaviourLoop& loop() { return loop_; }
    RoutineScheduler& routines() { return routines_; }
    TaskScheduler& tasks() { return tasks_; }

    // The engine's own system of type T, made on first use as T(Engine&): its constructor hooks its steps
    // into the frame's phases (AddStep). The system lives until the engine shuts down, after the world's
    // objects are gone, so that their destructors still find it; systems go in the reverse order they
    // were made.
    template <typename T>
    T& system() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= systems_.size()) {
            systems_.resize(slot + 1);
        }
        if (!systems_[slot]) {
            // Made before it is stored, so a constructor that asks for another system finds that one.
            auto made = std::make_unique<SystemOf<T>>(*this);
            systems_[slot] = std::move(made);
            made_.push_back(slot);
        }
        return static_cast<SystemOf<T>&>(*systems_[slot]).system;
    }

    // Runs `step` at `phase` of every frame, in the order added.
    void AddStep(EnginePhase phase, std::function<void()> step);
    // Runs `step` when the engine shuts down, before its tasks, routines and world go; the last added runs
    // first. Parts that own threads (HTTP workers) join them here, so that none outlives the engine.
    void OnShutdown(std::function<void()> step);
    // Replays scripted input from now on.
    void SetInputScript(std::unique_ptr<InputScript> script);

    // One frame: clocks, posts from other threads, starts, fixed steps, input, starts, Update, routines
    // and tasks, tweens, navigation, LateUpdate, OnGUI, the front end, end-of-frame routines, destroys,
    // the scene switch and its destroys (Engine.cpp says why starts and destroys come twice).
    void Tick();
    // Ticks `frames` times, fewer when the application quits.
    void RunFrames(int frames);
    // Ticks until `done` answers true (checked before each frame) or `maxFrames` ran; true when done.
    bool RunUntil(int maxFrames, const std::function<bool()>& done);
    // Ticks until `seconds` of game time have passed or the application quits.
    void RunFor(double seconds);
    // Adds each frame's wall time by part to `profile` from the next frame on; null stops it.
    void SetProfile(FrameProfile* profile) { profile_ = profile; }
    // Seconds one frame takes on the virtual clock: 1 / target frame rate, 1/60 when none is set.
    double frameInterval() const;

    // The application goes to the background (true) or comes back; every live behaviour hears it.
    void SetPaused(bool paused);
    // Whether the application is in the background.
    bool paused() const { return paused_; }
    // Ends the run after this frame; every live behaviour hears OnApplicationQuit once.
    void Quit();
    // Whether Quit was called: the run ends after this frame.
    bool quitRequested() const { return quitRequested_; }

private:
    // The slot number of system type T, the same for every engine; numbers are handed out on first use.
    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = nextSlot_++;
        return slot;
    }
    void RunSteps(EnginePhase phase);
    void DropSystems();
    // The profiled part `part` of the frame ends now.
    void Lap(double FrameProfile::*part) {
        if (profile_) {
            profile_->Lap(part);
        }
    }

    static inline std::size_t nextSlot_ = 0;
};

}  // namespace platform
