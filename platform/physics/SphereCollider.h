#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A ball of `radius` around the centre; its object's largest scale axis scales it.
class SphereCollider final : public Collider {
private:
    float radius_ = 0.5f;

public:
    // Radius before the object's scale.
    float radius() const { return radius_; }
    // A negative or non-finite radius is reported and the old one kept.
    void set_radius(float radius) {
        radius_ = CheckedLength(radius, radius_, "radius");
        ShapeChanged();
    }

    // The ball where the object stands now.
    ColliderShape WorldShape() const override;
    // isTrigger, center and radius.
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
