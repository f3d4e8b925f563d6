#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Component::Cameras {

// Marks the stage's main camera for the tutorial director.
class MainCamera : public platform::Behaviour {
public:
    // Hands itself to the director as the stage's main camera.
    void Awake() override;
};

}  // namespace TALMERIX::Component::Cameras
