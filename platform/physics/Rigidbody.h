#pragma once

#include "platform/core/objects/Component.h"

namespace platform {

// Marks an object and its children's colliders as one moving body. Bodies are moved by their transform
// (the game's bodies are kinematic); the physics scene integrates no forces, so a non-kinematic body
// behaves as a kinematic one.
class Rigidbody final : public Component {
private:
    bool isKinematic_ = false;

public:
    // Moved only by code and animation, never by forces.
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

    // isKinematic.
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
