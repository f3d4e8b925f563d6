#pragma once

#include "game/data/vocabulary/Singleton.h"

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

    // True while no presentation runs; a stage without a director is always ready.
    static bool IsCameraReady();
};

}  // namespace TALMERIX
