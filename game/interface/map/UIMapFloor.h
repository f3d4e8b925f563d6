#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX {

// The map's animated floor, whose animation rings a tube sound.
class UIMapFloor : public platform::Behaviour {
public:
    // Animation event.
    void FloorSound();
};

}  // namespace TALMERIX
