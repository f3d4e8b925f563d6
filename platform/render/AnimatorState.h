#pragma once

#include <string>
#include <vector>

#include "platform/render/AnimatorStateTransition.h"

namespace platform {

class AnimationClip;

// A state of a layer: the clip it plays (none for an empty state), the parameter that scales its speed
// (-1 for none) and its transitions in the order the file gives them.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    // The hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    const AnimationClip* clip = nullptr;
    int speedParameter = -1;
    std::vector<AnimatorStateTransition> transitions;
};

}  // namespace platform
