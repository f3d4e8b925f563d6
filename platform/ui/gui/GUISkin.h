#pragma once

#include "platform/ui/gui/GUIStyle.h"

namespace platform {

// The styles controls take when given none.
struct GUISkin {
    GUIStyle label;
    GUIStyle box{{}, 0, TextAnchor::UpperCenter, false};
    GUIStyle button{{}, 0, TextAnchor::MiddleCenter, false};
    GUIStyle toggle;
    GUIStyle textField;
    GUIStyle window{{}, 0, TextAnchor::UpperCenter, false};
};

}  // namespace platform
