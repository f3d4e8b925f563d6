/*
 * Turns the visitor toward its agent's next steering point, with the agent's own turning switched
 * off in Awake so the two don't compete.
 */
#include "game/characters/visitors/VisitorRotate.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Quaternion.h"

namespace {
// Closer than this (squared) to the steering target, the visitor keeps its heading.
constexpr float kMinSteerSqr = 0.001f;
}  // namespace

void VisitorRotate::Awake() {
    navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
    if (navMeshAgent) {
        navMeshAgent->set_updateRotation(false);
    }
}

void VisitorRotate::UpdateRotate() {
    if (!navMeshAgent) {
        return;
    }
    const platform::Vector3 direction = navMeshAgent->steeringTarget() - transform().position();
    if (direction.sqrMagnitude() < kMinSteerSqr) {
        return;
    }
    // The product is the share of the remaining turn made this frame: speed 3 with a 0.02 s frame
    // covers 0.06 of it, so the turn slows as it nears the heading.
    transform().set_rotation(platform::Quaternion::Slerp(
        transform().rotation(), look_(direction), navMeshAgent->speed() * platform::Time::deltaTime()));
}
