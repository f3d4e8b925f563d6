#pragma once

#include <string>
#include <vector>

#include "platform/render/AnimatorState.h"
#include "platform/render/AnimatorStateTransition.h"

namespace platform {

// A state machine of a controller: its states, the state it starts in and the transitions that leave
// whichever state is current (checked before the current state's own).
struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

}  // namespace platform
