#pragma once

#include "platform/physics/RaycastHit.h"
#include "platform/runtime/maths/Bounds.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Ray.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A collider's volume in world space: an oriented box, or a capsule (a sphere is a capsule whose two
// ends meet). Every overlap and ray test of the physics scene is answered here.
struct ColliderShape {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Capsule;
    // Box: its centre, half-size along its own axes and rotation.
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation = Quaternion::identity();
    // Capsule: the two centres of its end spheres and their radius.
    Vector3 start;
    Vector3 end;
    float radius = 0.0f;

    // An oriented box.
    static ColliderShape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);
    // A capsule from one end centre to the other.
    static ColliderShape Capsule(Vector3 start, Vector3 end, float radius);
    // A ball.
    static ColliderShape Sphere(Vector3 center, float radius) { return Capsule(center, center, radius); }

    // The world-axis box around the volume.
    Bounds bounds() const;
    // Whether the point lies inside or on the surface.
    bool Contains(Vector3 point) const;
    // Whether the two volumes share a point, touching included.
    bool Overlaps(const ColliderShape& other) const;
    // The first point where the ray enters the volume within `maxDistance`; a ray that starts inside
    // hits nothing, as the engine's rays do. Fills point, normal and distance of `hit`.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

private:
    // A point in the box's own frame, centred on it.
    Vector3 ToBoxFrame(Vector3 point) const;
    // The squared distance from a point of the box's frame to the box.
    float SqrDistanceInBoxFrame(Vector3 local) const;
    // Whether a world segment comes within `reach` of the box.
    bool SegmentReachesBox(Vector3 from, Vector3 to, float reach) const;
    bool BoxOverlapsBox(const ColliderShape& other) const;
    bool RaycastBox(const Ray& ray, RaycastHit& hit) const;
    bool RaycastCapsule(const Ray& ray, RaycastHit& hit) const;
};

}  // namespace platform
