#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/gui/GuiControl.h"

namespace platform {

// The immediate-mode controls of the current frame, recorded as OnGUI draws them, and the presses and
// typing a test (or the window front end) hands to the next OnGUI pass.
class GuiRecorder {
public:
    // The controls drawn in this frame's OnGUI pass; empty when none was drawn this frame.
    static const std::vector<GuiControl>& controls();
    // The first control of this frame with the text, or nullptr.
    static const GuiControl* Find(const std::string& text);
    // Presses the first enabled button or toggle with this text in the next pass. A press that finds no
    // such control in that pass is dropped with a warning.
    static void Press(std::string text);
    // Replaces the text of the n-th text field (0-based, in drawing order) in the next pass.
    static void Type(int field, std::string text);
    // Forgets everything (tests).
    static void Reset();

    // Drawing side: records a control; answers true when a pending press was meant for it.
    static bool Record(GuiControl control);
    // Drawing side: the text the n-th text field of this pass takes, when a test typed into it.
    static std::optional<std::string> TypedInto();

private:
    struct Pending {
        std::string text;
        int frame = 0;
    };
    struct Typed {
        int field = 0;
        std::string text;
        int frame = 0;
    };
    static void BeginFrameIfNew();

    static inline std::vector<GuiControl> controls_;
    static inline int frame_ = -1;
    static inline int fieldsDrawn_ = 0;
    static inline std::optional<Pending> press_;
    static inline std::vector<Typed> typed_;
};

}  // namespace platform
