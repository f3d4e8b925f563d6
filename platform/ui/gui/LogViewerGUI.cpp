/*
 * Reads the LogViewer beside it on each OnGUI call and draws the tail of its queue as labels over
 * a box, keeping no copy of the lines.
 */
#include "platform/ui/gui/LogViewerGUI.h"

#include <algorithm>

#include "platform/core/loop/Screen.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/gui/GUI.h"
#include "platform/ui/gui/LogViewer.h"

namespace platform {

void LogViewerGUI::OnGUI() {
    const LogViewer* viewer = gameObject().GetComponent<LogViewer>();
    // lineHeight is a divisor below, so zero must not get through.
    if (viewer == nullptr || lineHeight <= 0) {
        return;
    }
    const float width = static_cast<float>(Screen::width());
    const float top = static_cast<float>(Screen::height()) / 2.0f;
    GUI::Box(Rect(0.0f, top, width, top), "");
    GUIStyle style = GUI::skin().label;
    // Text takes three quarters of the line, 24 for a height of 32. The floor of 1 matters because
    // a fontSize of 0 would mean the default size.
    style.fontSize = std::max(1, lineHeight * 3 / 4);
    const auto& lines = viewer->lines();
    // On a screen 1080 high, top is 540 and 540 / 32 gives 16 whole lines.
    const int fit = static_cast<int>(top) / lineHeight;
    const int shown = std::min(fit, static_cast<int>(lines.size()));
    // shown never exceeds the queue's size, so this can't step before its beginning.
    const auto first = lines.end() - shown;
    float y = top;
    for (auto line = first; line != lines.end(); ++line, y += static_cast<float>(lineHeight)) {
        GUI::Label(Rect(0.0f, y, width, static_cast<float>(lineHeight)), *line, style);
    }
}

void LogViewerGUI::Serialize(FieldVisitor& visitor) {
    visitor.Field("lineHeight", lineHeight);
}

}  // namespace platform
