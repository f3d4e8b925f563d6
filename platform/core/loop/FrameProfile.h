#pragma once

#include <chrono>

namespace platform {

// Where the engine's frames spend their wall time, summed over the frames run while the profile is set
// on the engine (Engine::SetProfile): each part is the time from the end of the part before it.
class FrameProfile {
public:
    using Clock = std::chrono::steady_clock;

    // FixedUpdate of the behaviours, and the physics step with its trigger events.
    double fixedBehaviours = 0.0;
    double physics = 0.0;
    // Starts, input, Update, routines and tasks.
    double behaviours = 0.0;
    double tweens = 0.0;
    double navigation = 0.0;
    // LateUpdate, where the animators evaluate.
    double lateUpdate = 0.0;
    // OnGUI, the front end, end-of-frame routines, destroys and scene switches.
    double rest = 0.0;
    int frames = 0;

    // A frame begins: the first part is timed from now.
    void BeginFrame() {
        last_ = Clock::now();
        ++frames;
    }
    // The part `part` ends now.
    void Lap(double FrameProfile::*part) {
        const Clock::time_point now = Clock::now();
        this->*part += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }
    // The frames' time in all.
    double total() const {
        return fixedBehaviours + physics + behaviours + tweens + navigation + lateUpdate + rest;
    }

private:
    Clock::time_point last_;
};

}  // namespace platform
