#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/ui/layout/Canvas.h"

namespace TALMERIX {

// Turns a world-space canvas to face the way the main camera looks, every frame while it is enabled.
class LookAtMainCamera : public platform::Behaviour {
public:
    // The running routine.
    platform::RoutineHandle Cor_lookAtMainCamera;
    // The main camera, taken when the object is created.
    platform::Ref<platform::Camera> mainCamera;
    // The canvas to turn.
    platform::Ref<platform::Canvas> canvas;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Stops turning.
    void Stop();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The rotation of the last heading turned to, worked out again only when the heading changes.
    platform::LookRotationCache look_;
    void Restart();
    platform::Routine Face();
};

}  // namespace TALMERIX
