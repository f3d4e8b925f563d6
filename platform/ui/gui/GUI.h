#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/ui/gui/GUISkin.h"
#include "platform/ui/gui/GuiControl.h"

namespace platform {

// Immediate-mode controls for OnGUI (debug panels). Rectangles are GUI coordinates: pixels from the
// screen's top-left corner, y downward. Headless runs record each control (GuiRecorder) and answer the
// presses and typing handed to them; the window front end will draw the same record.
class GUI {
public:
    // The styles of controls drawn without one.
    static GUISkin& skin();
    // The tint of what is drawn next.
    static Color color() { return color_; }
    static void set_color(Color color) { color_ = color; }
    // Controls drawn while clear show but take no input.
    static bool enabled() { return enabled_; }
    static void set_enabled(bool enabled) { enabled_ = enabled; }

    // Text.
    static void Label(Rect position, const std::string& text, const GUIStyle& style = skin().label);
    // A framed area with a caption.
    static void Box(Rect position, const std::string& text, const GUIStyle& style = skin().box);
    // True in the pass a press lands on it.
    static bool Button(Rect position, const std::string& text, const GUIStyle& style = skin().button);
    // The value, flipped in the pass a press lands on it.
    static bool Toggle(Rect position, bool value, const std::string& text,
                       const GUIStyle& style = skin().toggle);
    // The text, or what was typed into it, cut to maxLength characters when that is above 0.
    static std::string TextField(Rect position, const std::string& text, int maxLength = 0,
                                 const GUIStyle& style = skin().textField);
    // Draws a window and its contents (`contents(id)`, in the window's own coordinates); answers its rect.
    static Rect Window(int id, Rect position, const std::function<void(int)>& contents,
                       const std::string& title, const GUIStyle& style = skin().window);
    // Controls drawn until EndGroup take coordinates relative to the group's corner.
    static void BeginGroup(Rect position);
    // Ends the innermost group.
    static void EndGroup();

    // Records a control at a rectangle relative to the current group; answers whether it was pressed.
    static bool Draw(GuiControl control);

private:
    static inline Color color_ = Color::white();
    static inline bool enabled_ = true;
    static inline std::vector<Vector2> groups_;
    static inline int window_ = -1;
};

}  // namespace platform
