#pragma once

namespace platform {

// Draws the immediate-mode controls OnGUI recorded this frame through Dear ImGui, and hands a click on a
// button or toggle, or typing in a text field, to the next OnGUI pass.
class GuiOverlay {
public:
    void Draw();
};

}  // namespace platform
