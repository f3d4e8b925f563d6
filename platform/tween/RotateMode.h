#pragma once

namespace platform {

// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           // the shortest turn to the end orientation, never more than 180 degrees about an axis
    FastBeyond360,  // each Euler angle runs from its start to its end value, so 720 spins twice
};

}  // namespace platform
