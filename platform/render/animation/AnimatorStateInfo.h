#pragma once

#include <string_view>

namespace platform {

// What a layer of an animator plays now, as GetCurrentAnimatorStateInfo answers it.
struct AnimatorStateInfo {
    // Hash of the state's name.
    int shortNameHash = 0;
    // Hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    // Loops played: the whole part counts loops, the fraction is the progress in the current one.
    float normalizedTime = 0.0f;
    // Seconds of the state's clip at speed 1 (1 for a state without a clip).
    float length = 0.0f;
    // The clip's own speed factor.
    float speed = 1.0f;
    // The factor the state's speed parameter adds (1 without one).
    float speedMultiplier = 1.0f;
    // Whether the clip loops.
    bool loop = false;

    // Whether the state is the one named (by its name or "<layer>.<name>").
    bool IsName(std::string_view name) const;
};

}  // namespace platform
