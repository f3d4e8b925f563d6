#pragma once

#include <vector>

#include "DetourNavMesh.h"
#include "platform/nav/NavMeshPathStatus.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A path as Detour answers it: the polygons crossed, the point reached in the last one, and the status.
struct NavPolyPath {
    // Polygons from the start polygon to the last one reached.
    std::vector<dtPolyRef> polys;
    // The target, or the reachable point nearest it for a partial path.
    Vector3 end;
    // Complete, partial or invalid (then `polys` is empty).
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

}  // namespace platform
