#pragma once

namespace platform {

// Which rotation a look-at tween may use.
enum class AxisConstraint {
    None,  // free on every axis: the forward axis points straight at the target
    Y,     // only about the vertical axis: the object stays upright and faces the target's bearing
};

}  // namespace platform
