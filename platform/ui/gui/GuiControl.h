#pragma once

#include <string>

#include "platform/runtime/maths/Rect.h"
#include "platform/ui/gui/GUIStyle.h"

namespace platform {

// One immediate-mode control as a headless frame recorded it. Rectangles are GUI coordinates: pixels from
// the screen's top-left corner, y downward.
struct GuiControl {
    enum class Kind { Label, Box, Button, Toggle, TextField, Window };

    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
    GUIStyle style;
    // A toggle's value after the frame, or whether a button was pressed.
    bool value = false;
    // Drawn while GUI::enabled was set.
    bool enabled = true;
    // The window it was drawn in, or -1.
    int window = -1;
};

}  // namespace platform
