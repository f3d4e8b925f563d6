/*
 * Keeps a canvas parallel to the camera's view by copying the camera's forward direction, not by
 * aiming at its position. Awake finds the camera, and enabling or starting the object launches a
 * coroutine that turns the canvas once per frame until the object is disabled.
 */
#include "game/interface/hud/LookAtMainCamera.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX {

void LookAtMainCamera::Awake() {
    mainCamera = platform::Camera::main();
}

void LookAtMainCamera::OnEnable() {
    Restart();
}

void LookAtMainCamera::Start() {
    Restart();
}

void LookAtMainCamera::OnDisable() {
    Stop();
}

void LookAtMainCamera::Stop() {
    StopCoroutine(Cor_lookAtMainCamera);
}

void LookAtMainCamera::Restart() {
    // OnEnable and Start both come here, so the earlier routine is stopped first; otherwise two
    // would turn the canvas.
    Stop();
    Cor_lookAtMainCamera = StartCoroutine(Face());
}

platform::Routine LookAtMainCamera::Face() {
    while (gameObject().activeInHierarchy()) {
        if (mainCamera && canvas) {
            canvas->transform().set_rotation(look_(mainCamera->transform().forward()));
        }
        co_await platform::NextFrame{};
    }
}

void LookAtMainCamera::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("canvas", canvas);
}

}  // namespace TALMERIX
