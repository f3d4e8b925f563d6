/*
 * Turns each immediate-mode call into a GuiControl, moves its rectangle by the current group's
 * origin and hands it to GuiRecorder, whose answer tells whether it was pressed. The group stack,
 * the current window and the enabled flag are static state that Draw applies to each control, so
 * the result depends on the calls made before it.
 */
#include "platform/ui/gui/GUI.h"

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Utf8.h"
#include "platform/ui/gui/GuiRecorder.h"

namespace platform {

GUISkin& GUI::skin() {
    static GUISkin skin;
    return skin;
}

bool GUI::Draw(GuiControl control) {
    const Vector2 origin = groups_.empty() ? Vector2::zero() : groups_.back();
    control.rect = Rect(control.rect.position() + origin, control.rect.size());
    control.enabled = enabled_;
    control.window = window_;
    return GuiRecorder::Record(std::move(control));
}

void GUI::Label(Rect position, const std::string& text, const GUIStyle& style) {
    Draw({GuiControl::Kind::Label, position, text, style});
}

void GUI::Box(Rect position, const std::string& text, const GUIStyle& style) {
    Draw({GuiControl::Kind::Box, position, text, style});
}

bool GUI::Button(Rect position, const std::string& text, const GUIStyle& style) {
    return Draw({GuiControl::Kind::Button, position, text, style});
}

bool GUI::Toggle(Rect position, bool value, const std::string& text, const GUIStyle& style) {
    return Draw({GuiControl::Kind::Toggle, position, text, style, value}) ? !value : value;
}

std::string GUI::TextField(Rect position, const std::string& text, int maxLength, const GUIStyle& style) {
    std::string shown = text;
    // Asked before Draw, so the recorded field already shows the typed text. A disabled field
    // keeps the caller's text.
    if (std::optional<std::string> typed = GuiRecorder::TypedInto(); typed && enabled_) {
        shown = std::move(*typed);
    }
    if (maxLength > 0) {
        shown = Utf8::Truncate(shown, static_cast<std::size_t>(maxLength));
    }
    Draw({GuiControl::Kind::TextField, position, shown, style});
    return shown;
}

Rect GUI::Window(int id, Rect position, const std::function<void(int)>& contents, const std::string& title,
                 const GUIStyle& style) {
    Draw({GuiControl::Kind::Window, position, title, style});
    // The frame itself is recorded under the enclosing window; the old id is put back afterwards,
    // so windows can nest.
    const int outer = window_;
    window_ = id;
    BeginGroup(position);
    if (contents) {
        contents(id);
    }
    EndGroup();
    window_ = outer;
    return position;
}

void GUI::BeginGroup(Rect position) {
    // Entries hold full origins, not offsets: a group at (5, 5) inside one at (10, 20) stores (15,
    // 25), so Draw needs only the last.
    const Vector2 origin = groups_.empty() ? Vector2::zero() : groups_.back();
    groups_.push_back(origin + position.position());
}

void GUI::EndGroup() {
    if (groups_.empty()) {
        Log::Error("GUI.EndGroup without a BeginGroup");
        return;
    }
    groups_.pop_back();
}

}  // namespace platform
