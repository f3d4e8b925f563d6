#pragma once

#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The look rotation of the last heading asked for, kept for a caller that turns to the same heading frame
// after frame (a label facing the camera, an agent walking straight): the rotation is worked out again
// only when the heading or the up direction differs, bit for bit, from the last call's, so every answer is
// the one Quaternion::LookRotation gives.
class LookRotationCache {
public:
    // Quaternion::LookRotation(forward, upwards).
    Quaternion operator()(Vector3 forward, Vector3 upwards = Vector3::up());

private:
    Vector3 forward_;
    Vector3 upwards_;
    Quaternion rotation_;
    bool held_ = false;
};

}  // namespace platform
