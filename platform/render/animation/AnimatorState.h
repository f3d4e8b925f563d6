#pragma once

#include <string>
#include <vector>

#include "platform/render/animation/AnimatorStateTransition.h"

namespace platform {

class AnimationClip;

// A state of a layer: the clip it plays (none for an empty state), the parameter that scales its speed
// (-1 for none) and its transitions in the order the file gives them.
struct AnimatorState {
    // The state's name.
    std::string name;
    // Animator::StringToHash of the name.
    int nameHash = 0;
    // The hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    // The clip it plays, owned by the controller, or nullptr.
    const AnimationClip* clip = nullptr;
    // Index of the Float parameter that multiplies its speed, or -1.
    int speedParameter = -1;
    // Its own transitions, checked in order.
    std::vector<AnimatorStateTransition> transitions;
};

}  // namespace platform
