#pragma once

#include "platform/core/objects/Behaviour.h"

// Applies the stored effects and music mutes when its object starts.
class SoundIniter : public platform::Behaviour {
public:
    // Reads "SFXMute" and "BGMMute" (not 0 means muted) into the sound facade.
    void Start() override;
};
