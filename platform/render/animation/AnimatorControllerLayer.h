#pragma once

#include <string>
#include <vector>

#include "platform/render/animation/AnimatorState.h"
#include "platform/render/animation/AnimatorStateTransition.h"

namespace platform {

// A state machine of a controller: its states, the state it starts in and the transitions that leave
// whichever state is current (checked before the current state's own).
struct AnimatorControllerLayer {
    // The layer's name, the first part of its states' full paths.
    std::string name;
    // The states in file order.
    std::vector<AnimatorState> states;
    // Index of the state it starts in.
    int defaultState = 0;
    // Transitions from whichever state is current.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

}  // namespace platform
