/*
 * Keeps an object's transform and its motor in step. The motor decides where the agent stands, and
 * Follow copies that to the object after a warp, a placement or a frame's move. In the other
 * direction, Advance notices when the object was moved from outside and places the motor there.
 * Calls that steer the agent first pass RequireOnMesh, which logs the refusal.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMeshSystem.h"

namespace platform {

namespace {

// How far the object may drift from the agent before the move counts as other code's (a warp).
constexpr float kDrift = 0.001f;

}  // namespace

void NavMeshAgent::Serialize(FieldVisitor& visitor) {
    // Works on a copy, so values that were read reach the motor through Configure, which repairs
    // them and replans if the area mask changed.
    NavAgentSettings settings = motor_.settings();
    settings.Serialize(visitor);
    if (visitor.reading()) {
        motor_.Configure(settings, name());
    }
}

void NavMeshAgent::OnEnable() {
    NavMeshSystem& system = NavMeshSystem::Current();
    system.AddAgent(*this);
    // While a scene loads its mesh is not built yet; the build stands the agent on it.
    if (system.builtForActiveScene()) {
        StandOn(system.mesh());
    }
}

void NavMeshAgent::OnDisable() {
    NavMeshSystem::Current().RemoveAgent(*this);
    // Forgetting the path here means that enabling the agent again stands it on the mesh without
    // walking on.
    motor_.Leave();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!RequireOnMesh("SetDestination")) {
        return false;
    }
    return motor_.SetDestination(NavMeshSystem::Current().mesh(), target);
}

void NavMeshAgent::ResetPath() {
    if (RequireOnMesh("ResetPath")) {
        motor_.ResetPath();
    }
}

void NavMeshAgent::set_isStopped(bool stopped) {
    if (RequireOnMesh("isStopped")) {
        motor_.set_isStopped(stopped);
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) {
        transform().set_position(position);
        return false;
    }
    if (!motor_.Place(NavMeshSystem::Current().mesh(), position)) {
        Log::Warning("NavMeshAgent on " + name() +
                     ": Warp found no navigation mesh near the point; it stays");
        return false;
    }
    Follow();
    return true;
}

void NavMeshAgent::StandOn(const NavMeshData* mesh) {
    if (motor_.Relocate(mesh, transform().position())) {
        // A null mesh also ends up here but gives no warning, since the fault is then not this
        // agent's position.
        Follow();
    } else if (mesh != nullptr) {
        Log::Warning("NavMeshAgent on " + name() + ": not close enough to the navigation mesh");
    }
}

void NavMeshAgent::ComputePath(const NavMeshData& mesh) {
    motor_.ComputePath(mesh);
}

void NavMeshAgent::Advance(const NavMeshData& mesh, float deltaTime) {
    // Follow leaves the two positions equal, so a gap means the object was moved since. The check
    // comes before the on-mesh test, which lets an agent off the mesh return once its object is
    // moved near it. A walking agent waits for its new path after this, so the Step below doesn't
    // move it.
    if (Vector3::Distance(transform().position(), motor_.position()) > kDrift) {
        motor_.Relocate(&mesh, transform().position());
    }
    if (!motor_.isOnNavMesh()) {
        return;
    }
    motor_.Step(mesh, deltaTime);
    Follow();
    if (motor_.settings().updateRotation) {
        transform().set_rotation(motor_.Turn(transform().rotation(), deltaTime));
    }
}

bool NavMeshAgent::RequireOnMesh(const char* call) const {
    if (isOnNavMesh()) {
        return true;
    }
    Log::Error("NavMeshAgent on " + name() + ": " + call +
               " needs an active agent that stands on the navigation mesh");
    return false;
}

void NavMeshAgent::Follow() {
    transform().set_position(motor_.position());
}

}  // namespace platform
