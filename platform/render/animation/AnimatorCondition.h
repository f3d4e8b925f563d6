#pragma once

namespace platform {

// How a condition tests its parameter: If and IfNot for bools and triggers, the comparisons for numbers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test a transition needs to pass, on the parameter at `parameter` of the controller's list.
struct AnimatorCondition {
    // Index into the controller's parameters.
    int parameter = 0;
    // The test.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    // What the comparisons compare with.
    float threshold = 0.0f;
};

}  // namespace platform
