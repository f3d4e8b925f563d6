#pragma once

#include <string>

namespace platform {

// The kinds of animator parameter. A trigger is a bool that a transition consumes when it fires.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A parameter a controller declares, with the value it starts with (bools and triggers as 0 or 1).
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultValue = 0.0f;
};

}  // namespace platform
