#pragma once

#include <functional>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX {

// The stage's camera director. Presentations queue camera visits; while one runs the director is busy.
class CameraManager : public Singleton<CameraManager> {
public:
    // What the director is doing.
    enum class CameraMoveState {
        None = 0,
        MoveToTarget = 1,
        Wait = 2,
        Routine = 3,
        Dance = 4,
        ZoomOut = 5,
        ZoomIn = 6
    };
    // The director's current work.
    CameraMoveState _state = CameraMoveState::None;

    // Where the camera waits while the director is in `Wait`.
    platform::Ref<platform::Transform> waitTarget;

    // True while no presentation runs; a stage without a director is always ready.
    static bool IsCameraReady();
    // Takes the camera to `target` over `duration` seconds, then runs `onCompleteAction` (may be empty).
    void MoveCamToTarget(platform::Transform* target, float duration, std::function<void()> onCompleteAction);
    // Takes the camera to `target` and holds it there until released; runs `onCompleteAction` on arrival.
    // Asked again during a wait, the camera moves on to the new target.
    void SetCamToWaitTarget(platform::Transform* target, std::function<void()> onCompleteAction);
    // Only while waiting: gives the view back to the player camera and runs `onCompleteAction`.
    void ReleaseWaitCam(std::function<void()> onCompleteAction);
};

}  // namespace TALMERIX
