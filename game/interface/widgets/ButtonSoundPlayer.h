#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"
#include "platform/ui/widgets/Button.h"

namespace TALMERIX::Sound {

// The stage-map button: its sound, its attention animation and the map it opens.
class ButtonSoundPlayer : public platform::Behaviour {
public:
    // The object's animator and button, taken when it is created.
    platform::Ref<platform::Animator> mapanimator;
    platform::Ref<platform::Button> mapbtn;
    // The stage map last shown.
    platform::Ref<platform::GameObject> _stageSelectorUi;

    void Awake() override;
    // Plays the basic button sound.
    void PlaySound();
    // Shows the stage map and stops the attention animation.
    void MoveMap();
    // Starts the attention animation.
    void MapAnimStart();
    // Makes the button usable or not; switched off, a shown map goes back to the pool.
    void MapBtnOnOff(bool on);
};

}  // namespace TALMERIX::Sound
