#pragma once

#include "platform/ui/widgets/Button.h"

namespace Orrivane::UI {

// A button that fires as the pointer goes down rather than on a full click, at most once per half second
// of real time: a press within half a second of the last accepted one, or of the process start, is ignored.
class FastButton : public platform::Button {
public:
    // Seconds of real time between accepted presses.
    static constexpr float PRESS_SPACING = 0.5f;

    // Real time of the last accepted press.
    float sec = 0.0f;

    // Fires the click event when the press is accepted.
    void OnPointerDown(platform::PointerEventData& eventData) override;
    // A full click does nothing: the press already fired.
    void OnPointerClick(platform::PointerEventData& eventData) override;
};

}  // namespace Orrivane::UI
