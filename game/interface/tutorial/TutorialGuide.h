#pragma once

#include <optional>
#include <string>

#include "platform/core/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace TALMERIX::Tutorial {

// The tutorial's guide label on the HUD and its pulse.
class TutorialGuide {
public:
    // The HUD's guide label; taken from the HUD one frame after the director is created.
    platform::Ref<platform::TextMeshProUGUI> _tutorialText;
    // The label's pulse while a text is shown.
    platform::Sequence TutorialSequence;

    // The scale the label rests at and the one it pulses up to, each way over `kPulseSeconds`.
    static constexpr float kRestScale = 0.8f;
    static constexpr float kPulseScale = 1.0f;
    static constexpr float kPulseSeconds = 1.0f;

    // Shows `text` with the pulse; no text hides the label. An empty text shows the label with nothing.
    void Show(const std::optional<std::string>& text);
    void Hide() { Show(std::nullopt); }
    // Stops the pulse where it is.
    void Kill();
};

}  // namespace TALMERIX::Tutorial
