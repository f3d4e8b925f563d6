#pragma once

#include <cstdint>

#include "platform/core/objects/Component.h"

namespace platform {

// Marks an object and its children's colliders as one moving body. Bodies are moved by their transform
// (the game's bodies are kinematic); the physics scene integrates no forces, so a non-kinematic body
// behaves as a kinematic one.
class Rigidbody final : public Component {
private:
    bool isKinematic_ = false;
    // Raised whenever a body is made or destroyed, so colliders know when their attached body may differ.
    static inline std::uint64_t generation_ = 0;

public:
    Rigidbody() { ++generation_; }
    // How many times a body was made or destroyed in this process.
    static std::uint64_t generation() { return generation_; }

    // Moved only by code and animation, never by forces.
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

    // isKinematic.
    void Serialize(FieldVisitor& visitor) override;

protected:
    void OnComponentDestroyed() override { ++generation_; }
};

}  // namespace platform
