#pragma once

#include "platform/ui/gui/GUIStyleState.h"
#include "platform/ui/text/TextAnchor.h"

namespace platform {

// How an immediate-mode control draws its text: size (0 takes the default), colour and alignment.
struct GUIStyle {
    // The default font size headless metrics use when fontSize is 0.
    static constexpr int kDefaultFontSize = 14;

    GUIStyleState normal;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    // The size the text draws at.
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
};

}  // namespace platform
