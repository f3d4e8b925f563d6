/*
 * Works out rectangles for controls from a stack of groups and passes them to GUI for drawing.
 * Next places a control at the innermost group's cursor and Advance moves that cursor on; Begin
 * and BeginArea push a group, and End pops it. The stack is static and starts over with one
 * screen-sized column when the frame count changes, so a Begin and its End belong in the same
 * frame.
 */
#include "platform/ui/gui/GUILayout.h"

#include "platform/core/log/Log.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/text/Utf8.h"

namespace platform {

namespace {

constexpr float kSpacing = 4.0f;
constexpr float kMargin = 8.0f;
constexpr float kWindowTitle = 20.0f;

Rect ScreenArea() {
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

}  // namespace

std::vector<GUILayout::Group>& GUILayout::Groups() {
    static std::vector<Group> groups;
    // Each OnGUI pass starts from the whole screen, whatever a previous pass left open.
    if (frame_ != Time::frameCount() || groups.empty()) {
        frame_ = Time::frameCount();
        groups.assign(1, Group{ScreenArea(), false, {}, {}, false});
    }
    return groups;
}

// The cursor moves along the group's direction, while across it the extent keeps the largest size.
// In a row, controls 33 and 50 wide and 20 high leave the cursor at 91 and an extent of (91, 20).
void GUILayout::Advance(Group& group, Vector2 size) {
    if (group.horizontal) {
        group.cursor.x += size.x + kSpacing;
        group.extent = Vector2(group.cursor.x, Mathf::Max(group.extent.y, size.y));
    } else {
        group.cursor.y += size.y + kSpacing;
        group.extent = Vector2(Mathf::Max(group.extent.x, size.x), group.cursor.y);
    }
}

Rect GUILayout::Next(const std::string& text, const GUIStyle& style, Options options) {
    Group& group = Groups().back();
    const float font = static_cast<float>(style.effectiveFontSize());
    // Counts decoded characters, not bytes. "Hello" at font size 10 gives 5 * 10 * 0.5 + 8 = 33
    // wide and 10 * 1.2 + 8 = 20 high.
    const float textWidth = static_cast<float>(Utf8::Decode(text).size()) * font * 0.5f + kMargin;
    Vector2 size(group.horizontal ? textWidth : group.area.width - group.cursor.x, font * 1.2f + kMargin);
    // Applied in the order given: Width(80) then MinWidth(100) ends at 100, the other way round at
    // 80.
    for (const GUILayoutOption& option : options) {
        switch (option.kind) {
            case GUILayoutOption::Kind::Width:
                size.x = option.value;
                break;
            case GUILayoutOption::Kind::Height:
                size.y = option.value;
                break;
            case GUILayoutOption::Kind::MinWidth:
                size.x = Mathf::Max(size.x, option.value);
                break;
            case GUILayoutOption::Kind::MinHeight:
                size.y = Mathf::Max(size.y, option.value);
                break;
        }
    }
    const Rect placed(group.area.position() + group.cursor, size);
    Advance(group, size);
    return placed;
}

void GUILayout::Label(const std::string& text, const GUIStyle& style, Options options) {
    GUI::Label(Next(text, style, options), text, style);
}

void GUILayout::Box(const std::string& text, const GUIStyle& style, Options options) {
    GUI::Box(Next(text, style, options), text, style);
}

bool GUILayout::Button(const std::string& text, const GUIStyle& style, Options options) {
    return GUI::Button(Next(text, style, options), text, style);
}

bool GUILayout::Toggle(bool value, const std::string& text, const GUIStyle& style, Options options) {
    return GUI::Toggle(Next(text, style, options), value, text, style);
}

std::string GUILayout::TextField(const std::string& text, const GUIStyle& style, Options options) {
    return GUI::TextField(Next(text, style, options), text, 0, style);
}

Rect GUILayout::Window(int id, Rect position, const std::function<void(int)>& contents,
                       const std::string& title) {
    const auto laidOut = [&](int windowId) {
        // GUI::Window has already moved the origin to the window's corner, so this area is
        // relative to it; a window 200 by 120 leaves 200 by 100 below the title.
        BeginArea(Rect(0.0f, kWindowTitle, position.width, position.height - kWindowTitle));
        if (contents) {
            contents(windowId);
        }
        EndArea();
    };
    return GUI::Window(id, position, laidOut, title);
}

void GUILayout::BeginArea(Rect area) {
    Groups().push_back(Group{area, false, {}, {}, true});
}

void GUILayout::EndArea() {
    End(false, true);
}

void GUILayout::Begin(bool horizontal, Options options) {
    Group& parent = Groups().back();
    // Takes what is left of the parent. This must be read before the push below, which can move
    // the vector's elements and leave the reference dangling.
    Rect area(parent.area.position() + parent.cursor,
              Vector2(parent.area.width - parent.cursor.x, parent.area.height - parent.cursor.y));
    for (const GUILayoutOption& option : options) {
        if (option.kind == GUILayoutOption::Kind::Width) {
            area.width = option.value;
        } else if (option.kind == GUILayoutOption::Kind::Height) {
            area.height = option.value;
        }
    }
    Groups().push_back(Group{area, horizontal, {}, {}, false});
}

void GUILayout::End(bool horizontal, bool fixed) {
    std::vector<Group>& groups = Groups();
    // The screen group at the bottom is never popped, and the fixed flag tells an area from a
    // column, as neither is horizontal. A mismatch leaves the stack as it is.
    if (groups.size() < 2 || groups.back().horizontal != horizontal || groups.back().fixed != fixed) {
        Log::Error(std::string("GUILayout: an End") +
                   (fixed        ? "Area"
                    : horizontal ? "Horizontal"
                                 : "Vertical") +
                   " that matches no Begin");
        return;
    }
    const Group closed = groups.back();
    groups.pop_back();
    if (!fixed) {
        // The parent gives up the room the contents used, not the whole area: a row 20 high moves
        // a column's cursor by 24.
        Advance(groups.back(), closed.extent);
    }
}

void GUILayout::BeginHorizontal(Options options) {
    Begin(true, options);
}

void GUILayout::EndHorizontal() {
    End(true, false);
}

void GUILayout::BeginVertical(Options options) {
    Begin(false, options);
}

void GUILayout::EndVertical() {
    End(false, false);
}

void GUILayout::Space(float pixels) {
    Group& group = Groups().back();
    // Advance adds the spacing back, so Space(10) passes 6 and moves the cursor by exactly 10.
    Advance(group, group.horizontal ? Vector2(pixels - kSpacing, 0.0f) : Vector2(0.0f, pixels - kSpacing));
}

}  // namespace platform
