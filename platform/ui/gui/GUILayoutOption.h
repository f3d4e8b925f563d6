#pragma once

namespace platform {

// A size wish of a GUILayout control.
struct GUILayoutOption {
    enum class Kind { Width, Height, MinWidth, MinHeight };
    Kind kind;
    float value;
};

}  // namespace platform
