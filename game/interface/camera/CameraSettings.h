#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/cameras/VirtualCamera.h"

namespace TALMERIX {

// Holds the stage's two virtual cameras and hands them to the camera director when it is created.
class CameraSettings : public platform::Behaviour {
public:
    // Follows the avatar at a fixed offset.
    platform::Ref<platform::VirtualCamera> playerFollowCam;
    // Used for scripted moves.
    platform::Ref<platform::VirtualCamera> moveCam;

    void Awake() override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
