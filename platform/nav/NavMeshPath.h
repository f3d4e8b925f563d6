#pragma once

#include <vector>

#include "platform/nav/NavMeshPathStatus.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A path answered by NavMesh::CalculatePath: the straightened corners from start to end, and how far it
// gets.
struct NavMeshPath {
    // Start, every turn, end; empty for an invalid path.
    std::vector<Vector3> corners;
    // Complete, partial (ends at the reachable point nearest the target) or invalid.
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    // Forgets the corners and marks the path invalid, ready for reuse.
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace platform
