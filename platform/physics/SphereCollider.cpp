/*
 * Builds a sphere's world volume from its object's transform and passes its fields to a visitor.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"

namespace platform {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& placement = transform();
    const Vector3 scale = placement.lossyScale();
    // Signs are dropped, so mirroring cannot give a negative radius: scale (1, -3, 2) turns radius
    // 0.5 into 1.5.
    const float largest = Mathf::Max(std::fabs(scale.x), Mathf::Max(std::fabs(scale.y), std::fabs(scale.z)));
    return ColliderShape::Sphere(placement.TransformPoint(center()), radius_ * largest);
}

void SphereCollider::Serialize(FieldVisitor& visitor) {
    Collider::Serialize(visitor);
    // Goes through a copy so that set_radius checks the visited value and marks the shape as
    // changed.
    float radius = radius_;
    visitor.Field("radius", radius);
    set_radius(radius);
}

}  // namespace platform
