/*
 * Keeps a box's size valid and turns it into a world-space shape through the object's transform.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"

namespace platform {

void BoxCollider::set_size(Vector3 size) {
    // Each axis is judged alone: (2, -1, 3) over an old (1, 1, 1) gives (2, 1, 3).
    size_ = {CheckedLength(size.x, size_.x, "size.x"), CheckedLength(size.y, size_.y, "size.y"),
             CheckedLength(size.z, size_.z, "size.z")};
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    const Transform& placement = transform();
    // Half extents; a mirrored scale makes them negative, hence the fabs below.
    const Vector3 scaled = Vector3::Scale(size_, placement.lossyScale()) * 0.5f;
    return ColliderShape::Box(placement.TransformPoint(center()),
                              {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)},
                              placement.rotation());
}

void BoxCollider::Serialize(FieldVisitor& visitor) {
    Collider::Serialize(visitor);
    // A copy, so that set_size checks whatever the visitor puts in.
    Vector3 size = size_;
    visitor.Field("size", size);
    set_size(size);
}

}  // namespace platform
