#pragma once

#include "platform/runtime/maths/Color.h"

namespace platform {

// How a GUI control looks in one state.
struct GUIStyleState {
    Color textColor = Color::white();
};

}  // namespace platform
