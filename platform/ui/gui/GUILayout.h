#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/maths/Rect.h"
#include "platform/ui/gui/GUI.h"
#include "platform/ui/gui/GUILayoutOption.h"

namespace platform {

// Immediate-mode controls placed one after another: down a column, or along a row between
// BeginHorizontal and EndHorizontal. Headless metrics: a line is 1.2 font sizes plus 8 pixels high, a
// control in a row is as wide as its text (half a font size a character, plus 8), one in a column as wide
// as the column. Options set a control's width or height.
class GUILayout {
public:
    // Size wishes, as {GUILayout::Width(80)}.
    using Options = std::initializer_list<GUILayoutOption>;

    // Fixed or least sizes of a control or group.
    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::Width, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::Height, height}; }
    static GUILayoutOption MinWidth(float width) { return {GUILayoutOption::Kind::MinWidth, width}; }
    static GUILayoutOption MinHeight(float height) { return {GUILayoutOption::Kind::MinHeight, height}; }

    // Controls as GUI has them, placed by the layout.
    static void Label(const std::string& text, Options options = {}) {
        Label(text, GUI::skin().label, options);
    }
    static void Label(const std::string& text, const GUIStyle& style, Options options = {});
    static void Box(const std::string& text, Options options = {}) { Box(text, GUI::skin().box, options); }
    static void Box(const std::string& text, const GUIStyle& style, Options options = {});
    static bool Button(const std::string& text, Options options = {}) {
        return Button(text, GUI::skin().button, options);
    }
    static bool Button(const std::string& text, const GUIStyle& style, Options options = {});
    static bool Toggle(bool value, const std::string& text, Options options = {}) {
        return Toggle(value, text, GUI::skin().toggle, options);
    }
    static bool Toggle(bool value, const std::string& text, const GUIStyle& style, Options options = {});
    static std::string TextField(const std::string& text, Options options = {}) {
        return TextField(text, GUI::skin().textField, options);
    }
    static std::string TextField(const std::string& text, const GUIStyle& style, Options options = {});
    // A window whose contents are laid out in a column inside it.
    static Rect Window(int id, Rect position, const std::function<void(int)>& contents,
                       const std::string& title);

    // A column inside a fixed area of the screen.
    static void BeginArea(Rect area);
    // Ends the area.
    static void EndArea();
    // A row, until EndHorizontal; a column, until EndVertical.
    static void BeginHorizontal(Options options = {});
    static void EndHorizontal();
    static void BeginVertical(Options options = {});
    static void EndVertical();
    // Empty room of `pixels` along the current row or column.
    static void Space(float pixels);

private:
    struct Group {
        Rect area;
        bool horizontal = false;
        Vector2 cursor;
        Vector2 extent;
        // An area placed by hand takes no room from the group around it.
        bool fixed = false;
    };
    static std::vector<Group>& Groups();
    static Rect Next(const std::string& text, const GUIStyle& style, Options options);
    static void Begin(bool horizontal, Options options);
    static void End(bool horizontal, bool fixed);
    static void Advance(Group& group, Vector2 size);

    static inline int frame_ = -1;
};

}  // namespace platform
