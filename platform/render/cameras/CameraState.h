#pragma once

#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// Where a camera stands, where it looks and how wide it sees: what a virtual camera asks for and what
// the brain gives the real camera.
struct CameraState {
    // World position.
    Vector3 position;
    // World rotation.
    Quaternion rotation = Quaternion::identity();
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;

    // The state `t` of the way from a to b (t in [0, 1]).
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
                a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
    }
};

}  // namespace platform
