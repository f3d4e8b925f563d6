#pragma once

#include <vector>

#include "platform/render/animation/AnimatorCondition.h"

namespace platform {

// A way out of a state (or out of any state): to the state at `destination` of the layer, once every
// condition holds and, with an exit time, once the state's normalised time has reached `exitTime`.
struct AnimatorStateTransition {
    // Index of the state it leads to.
    int destination = 0;
    // Whether it waits for `exitTime`.
    bool hasExitTime = false;
    // The normalised time it waits for.
    float exitTime = 1.0f;
    // Whether an any-state transition may restart the current state.
    bool canTransitionToSelf = false;
    // The tests that must all hold.
    std::vector<AnimatorCondition> conditions;
};

}  // namespace platform
