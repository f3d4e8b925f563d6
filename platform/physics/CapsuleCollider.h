#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule of `height` end to end along one local axis (`direction`: 0 X, 1 Y, 2 Z), with rounded ends
// of `radius`. A height below twice the radius makes it a ball.
class CapsuleCollider final : public Collider {
private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;

public:
    // Radius before the object's scale (the larger of the two cross axes scales it).
    float radius() const { return radius_; }
    void set_radius(float radius) {
        radius_ = CheckedLength(radius, radius_, "radius");
        ShapeChanged();
    }
    // Full length, end to end, before the object's scale.
    float height() const { return height_; }
    void set_height(float height) {
        height_ = CheckedLength(height, height_, "height");
        ShapeChanged();
    }
    // The local axis the capsule lies along: 0 X, 1 Y, 2 Z.
    int direction() const { return direction_; }
    // Any other axis number is reported and the old axis kept.
    void set_direction(int direction);

    // The turned, scaled capsule where the object stands now.
    ColliderShape WorldShape() const override;
    // isTrigger, center, radius, height and direction.
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
