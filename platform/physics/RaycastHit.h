#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
    // The world point of the hit.
    Vector3 point;
    // The surface normal at the hit, length 1.
    Vector3 normal;
    // Distance from the ray's origin to the point.
    float distance = 0.0f;
    // The collider that was hit.
    Ref<Collider> collider;
};

}  // namespace platform
