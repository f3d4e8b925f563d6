/*
 * Holds a capsule's radius, height and axis and turns them into two world-space end centres and a
 * radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"

namespace platform {

void CapsuleCollider::set_direction(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("The capsule collider on " + name() + " lies along axis 0, 1 or 2, not " +
                   std::to_string(direction) + "; keeping " + std::to_string(direction_));
        return;
    }
    // Only 0 to 2 gets here, so WorldShape can use it as an index unchecked.
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& placement = transform();
    const Vector3 scale = placement.lossyScale();
    const float along = std::fabs(scale[direction_]);
    const float across =
        Mathf::Max(std::fabs(scale[(direction_ + 1) % 3]), std::fabs(scale[(direction_ + 2) % 3]));
    const float radius = radius_ * across;
    // Half the distance between the end centres. Radius 0.5 and height 2 along Y at scale (2, 3,
    // 1) give radius 1 and reach 3 - 1 = 2; too small a height gives 0, a ball.
    const float reach = Mathf::Max(height_ * along * 0.5f, radius) - radius;
    Vector3 axis;
    axis[direction_] = 1.0f;
    const Vector3 middle = placement.TransformPoint(center());
    // Rotation only, as reach already holds the scale.
    const Vector3 offset = placement.rotation() * axis * reach;
    return ColliderShape::Capsule(middle - offset, middle + offset, radius);
}

void CapsuleCollider::Serialize(FieldVisitor& visitor) {
    Collider::Serialize(visitor);
    float radius = radius_;
    float height = height_;
    int direction = direction_;
    visitor.Field("radius", radius);
    visitor.Field("height", height);
    visitor.Field("direction", direction);
    // The setters check what the visitor put in the copies and keep the old value for a bad one.
    set_radius(radius);
    set_height(height);
    set_direction(direction);
}

}  // namespace platform
