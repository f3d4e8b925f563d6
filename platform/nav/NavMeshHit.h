#pragma once

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The answer of a sampling query: the mesh point found and what lies there.
struct NavMeshHit {
    // The point on the mesh; infinity when nothing was found.
    Vector3 position = Vector3::positiveInfinity();
    // Straight-line distance from the sampled point; infinity when nothing was found.
    float distance = Mathf::Infinity;
    // The area bit of the polygon hit (1 << area), 0 when nothing was found.
    int mask = 0;
    // True when a mesh point was found within reach.
    bool hit = false;
};

}  // namespace platform
