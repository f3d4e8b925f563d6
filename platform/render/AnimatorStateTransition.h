#pragma once

#include <vector>

#include "platform/render/AnimatorCondition.h"

namespace platform {

// A way out of a state (or out of any state): to the state at `destination` of the layer, once every
// condition holds and, with an exit time, once the state's normalised time has reached `exitTime`.
struct AnimatorStateTransition {
    int destination = 0;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
};

}  // namespace platform
