#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/ParticleSystem.h"

namespace TALMERIX {

class PhotoZone;

// The photo zone's camera: its animation's events make the avatar raise the camera, fire the flash and end
// the visit.
class PhotozoneCameraEvent : public platform::Behaviour {
public:
    platform::Ref<platform::ParticleSystem> cameraParticle;
    platform::Ref<PhotoZone> photozone;

    void OnEnable() override;
    void PlayerAnim();
    void TakePicture();
    void Exit();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
