/*
 * Keeps the controls of one frame in static storage and matches queued presses and typing against
 * them as they are drawn. Record and TypedInto both start with BeginFrameIfNew, so whichever runs
 * first in a frame clears the old list. Input queued in frame N can be taken only in frame N + 1:
 * the same frame is too early, and a pass that opens later discards it.
 */
#include "platform/ui/gui/GuiRecorder.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"

namespace platform {

namespace {
// controls() returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<GuiControl> kNone;
}

const std::vector<GuiControl>& GuiRecorder::controls() {
    // The list is cleared only when drawing starts again, so the frame check hides controls left
    // from an older frame.
    return frame_ == Time::frameCount() ? controls_ : kNone;
}

const GuiControl* GuiRecorder::Find(const std::string& text) {
    const auto& drawn = controls();
    const auto found =
        std::find_if(drawn.begin(), drawn.end(), [&](const GuiControl& c) { return c.text == text; });
    // Points into controls_; recording another control may move or clear the storage, so don't
    // keep it.
    return found == drawn.end() ? nullptr : &*found;
}

void GuiRecorder::Press(std::string text) {
    // There is one slot: a second press replaces one still waiting.
    press_ = Pending{std::move(text), Time::frameCount()};
}

void GuiRecorder::Type(int field, std::string text) {
    typed_.push_back({field, std::move(text), Time::frameCount()});
}

void GuiRecorder::Reset() {
    controls_.clear();
    frame_ = -1;
    fieldsDrawn_ = 0;
    press_.reset();
    typed_.clear();
}

void GuiRecorder::BeginFrameIfNew() {
    const int frame = Time::frameCount();
    if (frame_ == frame) {
        return;
    }
    controls_.clear();
    frame_ = frame;
    fieldsDrawn_ = 0;
    // A wish made before the last pass had its chance there; the control it meant was not drawn.
    if (press_ && press_->frame < frame - 1) {
        Log::Warning("GUI press \"" + press_->text + "\" found no enabled button or toggle; dropped");
        press_.reset();
    }
    // Unclaimed typing expires like a press, but without a warning.
    std::erase_if(typed_, [&](const Typed& t) { return t.frame < frame - 1; });
}

bool GuiRecorder::Record(GuiControl control) {
    BeginFrameIfNew();
    const bool pressable =
        control.kind == GuiControl::Kind::Button || control.kind == GuiControl::Kind::Toggle;
    const bool pressed =
        pressable && control.enabled && press_ && press_->frame < frame_ && press_->text == control.text;
    if (pressed) {
        // Taken by the first match, so a later control with the same text in this pass is not
        // pressed too.
        press_.reset();
    }
    // A button's value is overwritten with the press; a toggle flips the value it was passed.
    if (control.kind == GuiControl::Kind::Button) {
        control.value = pressed;
    } else if (pressed) {
        control.value = !control.value;
    }
    controls_.push_back(std::move(control));
    return pressed;
}

std::optional<std::string> GuiRecorder::TypedInto() {
    BeginFrameIfNew();
    // Counts fields nobody typed into as well, which keeps the index equal to the drawing order.
    const int field = fieldsDrawn_++;
    const auto found = std::find_if(typed_.begin(), typed_.end(),
                                    [&](const Typed& t) { return t.field == field && t.frame < frame_; });
    if (found == typed_.end()) {
        return std::nullopt;
    }
    // Moved out first, because erase destroys the element.
    std::string text = std::move(found->text);
    typed_.erase(found);
    return text;
}

}  // namespace platform
