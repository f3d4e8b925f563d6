#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Tutorial {

// The upgrade lesson's window over the HUD's upgrade entry: it covers the entry, so its own button opens
// the candy-upgrade popup as the entry would; closing that popup ends the lesson.
class TutorialWindow : public platform::Behaviour {
public:
    // Opens the candy-upgrade popup of the upgrade entry the window sits on; nothing without one.
    void OnClick();
};

}  // namespace TALMERIX::Tutorial
