#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/physics/ColliderShape.h"
#include "platform/runtime/maths/Bounds.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class Rigidbody;
class Transform;

// Base of the box, sphere and capsule colliders: a volume on its object's layer that takes part in the
// physics scene while it is enabled and its object is active. A collider is a behaviour so that it hears
// its own enabling and disabling: the physics scene drops its contacts the moment it goes away.
class Collider : public Behaviour {
private:
    Vector3 center_;
    bool isTrigger_ = false;
    // Position in the physics scene's list while it takes part; -1 otherwise.
    int sceneIndex_ = -1;
    // The world volume and its box as of the last refresh, and the transform stamp they were made at: a
    // collider whose chain up to the root took no later stamp costs a walk along the chain, not a remake.
    std::uint64_t refreshedAt_ = 0;
    ColliderShape shape_;
    Bounds box_;
    bool shapeStale_ = true;
    // The attached body as of the last refresh, kept while the chain's parents and the bodies are the same.
    Rigidbody* body_ = nullptr;
    std::uint64_t bodyGeneration_ = ~std::uint64_t{0};

public:
    // Leaves the physics scene, also when the engine frees it without hooks.
    ~Collider() override;

    // The volume's centre in the object's local space.
    Vector3 center() const { return center_; }
    void set_center(Vector3 center) {
        center_ = center;
        ShapeChanged();
    }
    // A trigger reports contacts and blocks nothing.
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    // The rigid body on this object or its nearest ancestor that has one, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // The world-axis box around the volume as it stands now.
    Bounds bounds() const { return WorldShape().bounds(); }
    // The volume in world space as it stands now.
    virtual ColliderShape WorldShape() const = 0;
    // Brings the cached world volume, its box and the attached body up to date with the transforms;
    // true when the volume was made again.
    bool Refresh();
    // The world volume, its box and the attached body as of the last Refresh.
    const ColliderShape& cachedShape() const { return shape_; }
    const Bounds& cachedBounds() const { return box_; }
    Rigidbody* cachedBody() const { return body_; }
    // True while the collider takes part in the physics scene.
    bool isInScene() const { return sceneIndex_ >= 0; }

    // Joins the physics scene.
    void OnEnable() override;
    // Leaves the physics scene; its contacts end without an exit event.
    void OnDisable() override;
    // isTrigger and center.
    void Serialize(FieldVisitor& visitor) override;

protected:
    // `value` when it is a length (finite, not negative); otherwise logs why and answers `fallback`.
    float CheckedLength(float value, float fallback, const char* what) const;
    // The volume's own size or shape changed: the next Refresh makes it again.
    void ShapeChanged() { shapeStale_ = true; }

private:
    friend class PhysicsScene;

    // Leaves the physics scene, when in it.
    void LeaveScene();
};

}  // namespace platform
