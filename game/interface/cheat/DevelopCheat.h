#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Cheats {

// A hidden spot on the HUD that opens and closes the cheat panel from its third click on. Development
// builds only.
class DevelopCheat : public platform::Behaviour {
public:
    // Clicks so far.
    int clicked = 0;

    // How many clicks open the panel.
    static constexpr int kClicksToOpen = 3;

    void Awake() override;
    void OnClickButton();
    // Opens the HUD's panel when it is hidden; otherwise turns the cheat mode off and hides it.
    void SetPannel();
};

}  // namespace TALMERIX::Cheats
