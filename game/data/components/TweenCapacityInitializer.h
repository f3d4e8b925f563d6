#pragma once

#include "platform/core/objects/Behaviour.h"

// Gives the tweening library room for the park's tweens before any of them starts.
class TweenCapacityInitializer : public platform::Behaviour {
public:
    // Room for 200 tweens and 150 sequences.
    void Awake() override;
};
