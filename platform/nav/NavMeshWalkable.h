#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/nav/NavMeshShape.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class NavMeshGeometry;

// Marks a box or a quad of its object as navigation surface of one area. The mesh is built from every
// enabled surface when a scene loads; later changes wait for the next load.
class NavMeshWalkable : public Behaviour {
public:
    // Box (solid: its top is floor, its sides walls) or Quad (flat floor in the object's x-z plane).
    NavMeshShape shape = NavMeshShape::Box;
    // Middle of the shape in the object's own space.
    Vector3 center = Vector3::zero();
    // Extent of the shape in the object's own space; a quad uses x and z.
    Vector3 size = Vector3::one();
    // The navigation area, 0-7; NotWalkable cuts a hole where the shape lies.
    int area = 0;

    // Lists the fields for scene files and copies.
    void Serialize(FieldVisitor& visitor) override;
    // Joins the surfaces of the next build.
    void OnEnable() override;
    // Leaves them.
    void OnDisable() override;

    // Adds the shape in world space to `geometry`; a bad area or size is logged and made Walkable or
    // positive.
    void AddTo(NavMeshGeometry& geometry) const;
};

}  // namespace platform
