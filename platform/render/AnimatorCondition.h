#pragma once

namespace platform {

// How a condition tests its parameter: If and IfNot for bools and triggers, the comparisons for numbers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test a transition needs to pass, on the parameter at `parameter` of the controller's list.
struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

}  // namespace platform
