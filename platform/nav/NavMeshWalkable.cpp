/*
 * Puts one box or quad into navigation geometry in world space, and joins or leaves the current
 * NavMeshSystem as the component is enabled and disabled.
 */
#include "platform/nav/NavMeshWalkable.h"

#include <cmath>
#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSystem.h"

namespace platform {

void NavMeshWalkable::Serialize(FieldVisitor& visitor) {
    visitor.Field("shape", shape);
    visitor.Field("center", center);
    visitor.Field("size", size);
    visitor.Field("area", area);
}

void NavMeshWalkable::OnEnable() {
    NavMeshSystem::Current().AddWalkable(*this);
}

void NavMeshWalkable::OnDisable() {
    NavMeshSystem::Current().RemoveWalkable(*this);
}

// Corrects local copies and leaves the fields as they are, so a bad value is logged again at each
// call. Area 9 is added as 0, and size (2, -1, 3) as (2, 1, 3).
void NavMeshWalkable::AddTo(NavMeshGeometry& geometry) const {
    int usedArea = area;
    if (area < 0 || area >= NavMesh::kAreaCount) {
        Log::Error("NavMeshWalkable on " + name() + ": area " + std::to_string(area) +
                   " is not 0-7; using Walkable");
        usedArea = 0;
    }
    const Vector3 extent(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
    if (extent != size) {
        Log::Error("NavMeshWalkable on " + name() + ": a negative size; using its absolute value");
    }
    // Read at the call, so the shape lands where the object stands at that moment.
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    if (shape == NavMeshShape::Quad) {
        geometry.AddQuad(toWorld, center, extent, usedArea);
    } else {
        geometry.AddBox(toWorld, center, extent, usedArea);
    }
}

}  // namespace platform
