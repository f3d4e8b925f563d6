#pragma once

#include <string>

namespace platform {

// The kinds of animator parameter. A trigger is a bool that a transition consumes when it fires.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A parameter a controller declares, with the value it starts with (bools and triggers as 0 or 1).
struct AnimatorControllerParameter {
    // The name code uses.
    std::string name;
    // Animator::StringToHash of the name.
    int nameHash = 0;
    // What kind of value it holds.
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // The value it starts with.
    float defaultValue = 0.0f;
};

}  // namespace platform
