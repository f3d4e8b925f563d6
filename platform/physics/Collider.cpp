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

namespace {

// Exact comparison: a volume is kept only while every value it was made from is bit for bit the same.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

bool Collider::Refresh() {
    bool moved = false;
    bool relinked = false;
    ComparePlacement(moved, relinked);
    if (relinked || bodyGeneration_ != Rigidbody::generation()) {
        body_ = attachedRigidbody();
        bodyGeneration_ = Rigidbody::generation();
    }
    if (!moved && !shapeStale_) {
        return false;
    }
    shape_ = WorldShape();
    box_ = shape_.bounds();
    shapeStale_ = false;
    return true;
}

void Collider::ComparePlacement(bool& moved, bool& relinked) {
    std::size_t depth = 0;
    for (const Transform* at = &transform(); at != nullptr; at = at->parent(), ++depth) {
        const Placement now{at, at->localPosition(), at->localRotation(), at->localScale()};
        if (depth == placedFrom_.size()) {
            placedFrom_.push_back(now);
            moved = relinked = true;
            continue;
        }
        Placement& then = placedFrom_[depth];
        if (then.transform != at) {
            relinked = true;
        }
        if (relinked || !Same(then.position, now.position) || !Same(then.rotation, now.rotation) ||
            !Same(then.scale, now.scale)) {
            moved = true;
            then = now;
        }
    }
    if (depth != placedFrom_.size()) {
        placedFrom_.resize(depth);
        moved = relinked = true;
    }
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
    if (std::isfinite(value) && value >= 0.0f) {
        return value;
    }
    Log::Error(std::string(what) + " of the collider on " + name() + " must be a length of 0 or more, not " +
               std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace platform
