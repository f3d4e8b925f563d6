/*
 * Keeps a collider's world shape, bounds and body up to date and ties it to the current physics
 * scene. Refresh does the updating, and rebuilds only what a change has touched. Enabling adds the
 * collider to the scene; disabling and destruction both go through LeaveScene.
 */
#include "platform/physics/Collider.h"

#include <cmath>
#include <string>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::~Collider() {
    // Engine shutdown frees objects without hooks; the scene must not keep a collider that is gone.
    LeaveScene();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

bool Collider::Refresh() {
    const Transform& placement = transform();
    // A stamp of 0 means never refreshed. Plain movement does not repeat the search through the
    // parents; a new body generation or a reparenting does.
    if (refreshedAt_ == 0 || bodyGeneration_ != Rigidbody::generation() ||
        placement.ReparentedSince(refreshedAt_)) {
        body_ = attachedRigidbody();
        bodyGeneration_ = Rigidbody::generation();
    }
    const bool moved = refreshedAt_ == 0 || placement.ChangedSince(refreshedAt_);
    // Taken after both tests, which need the old stamp.
    refreshedAt_ = Transform::LatestStamp();
    // A new body alone does not count: the result tells whether shape_ and box_ were rebuilt.
    if (!moved && !shapeStale_) {
        return false;
    }
    shape_ = WorldShape();
    box_ = shape_.bounds();
    shapeStale_ = false;
    return true;
}

void Collider::OnEnable() {
    PhysicsScene::Current().Add(*this);
}

void Collider::OnDisable() {
    LeaveScene();
}

void Collider::LeaveScene() {
    // Only a collider in the scene has one to leave; asking would make a scene for nothing.
    if (isInScene()) {
        PhysicsScene::Current().Remove(*this);
    }
}

void Collider::Serialize(FieldVisitor& visitor) {
    visitor.Field("isTrigger", isTrigger_);
    visitor.Field("center", center_);
}

float Collider::CheckedLength(float value, float fallback, const char* what) const {
    // NaN and infinity fail isfinite; 0 passes, and -1 with a fallback of 0.5 gives 0.5.
    if (std::isfinite(value) && value >= 0.0f) {
        return value;
    }
    Log::Error(std::string(what) + " of the collider on " + name() + " must be a length of 0 or more, not " +
               std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace platform
