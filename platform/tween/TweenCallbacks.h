#pragma once

#include <functional>

namespace platform {

// What a tween tells its caller, and when.
struct TweenCallbacks {
    // Once, when it first plays after its delay.
    std::function<void()> onStart;
    // When it first plays after its delay, and each time it resumes from a pause.
    std::function<void()> onPlay;
    // After each change of its value.
    std::function<void()> onUpdate;
    // At the end of each loop.
    std::function<void()> onStepComplete;
    // When its last loop ends (or Complete sends it there).
    std::function<void()> onComplete;
    // When it is killed, by a call or by its auto-kill; not when its target or owner died.
    std::function<void()> onKill;
    // For paths: each waypoint reached, in order, with its index (0 is the start).
    std::function<void(int)> onWaypointChange;
};

}  // namespace platform
