#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box volume of `size` around the centre, turned and scaled with its object.
class BoxCollider final : public Collider {
private:
    Vector3 size_ = Vector3::one();

public:
    // Full size along the object's local axes, before the object's scale.
    Vector3 size() const { return size_; }
    // A negative or non-finite component is reported and keeps its old value.
    void set_size(Vector3 size);

    // The turned, scaled box where the object stands now.
    ColliderShape WorldShape() const override;
    // isTrigger, center and size.
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
