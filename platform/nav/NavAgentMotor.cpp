/*
 * Walks one agent over a mesh in two stages. SetDestination only snaps the goal to the mesh and
 * queues a numbered request; a later ComputePath turns it into a polygon corridor, and until then
 * a previous path is still followed. Each Step moves along the corridor and then calls
 * UpdateCorners, whose steering target and remaining distance are what Advance reads on the next
 * Step. Place has to succeed before an agent can be sent anywhere, and Leave undoes it.
 */
#include "platform/nav/NavAgentMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/NavMeshData.h"

namespace platform {

namespace {

// Corners looked ahead each step; a longer path adds the straight rest to its remaining distance.
constexpr int kCorners = 16;

// Path requests so far, over every agent of the process.
std::uint64_t requests = 0;

}  // namespace

NavAgentMotor::NavAgentMotor() {
    filter_ = NavMeshData::Filter(settings_.areaMask);
}

void NavAgentMotor::Configure(NavAgentSettings settings, const std::string& owner) {
    settings.Sanitize(owner);
    const bool newMask = settings.areaMask != settings_.areaMask;
    settings_ = settings;
    filter_ = NavMeshData::Filter(settings_.areaMask);
    // A first request still pending needs nothing here: ComputePath will search with the new
    // filter.
    if (newMask && hasPath_) {
        Request();
    }
}

void NavAgentMotor::set_isStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) {
        velocity_ = Vector3::zero();
    }
}

bool NavAgentMotor::Place(const NavMeshData* mesh, Vector3 point) {
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (mesh == nullptr || !mesh->FindNearest(point, NavMeshData::kReach, filter_, ref, nearest)) {
        return false;
    }
    // Has to come before the new place is stored, because it clears onMesh_ and sets the steering
    // target to the old position.
    Leave();
    // The corridor's room is taken when the agent first stands on a mesh: many agents (the pool's
    // copies) never do.
    if (corridor_.getPath() == nullptr) {
        corridor_.init(NavMeshData::kMaxPathPolys);
    }
    corridor_.reset(ref, &nearest.x);
    position_ = nearest;
    steeringTarget_ = nearest;
    onMesh_ = true;
    return true;
}

bool NavAgentMotor::Relocate(const NavMeshData* mesh, Vector3 point) {
    // Read first, because Place goes through ResetPath, which clears both flags.
    const bool walking = hasPath_ || pathPending_;
    const Vector3 goal = destination_;
    if (!Place(mesh, point)) {
        // A failed Place keeps the old standing point, so the agent is taken off the mesh here;
        // its walk is not resumed by a later Relocate.
        Leave();
        return false;
    }
    if (walking) {
        SetDestination(mesh, goal);
    }
    return true;
}

void NavAgentMotor::Leave() {
    ResetPath();
    onMesh_ = false;
}

bool NavAgentMotor::SetDestination(const NavMeshData* mesh, Vector3 target) {
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!onMesh_ || mesh == nullptr ||
        !mesh->FindNearest(target, NavMeshData::kReach, filter_, ref, nearest)) {
        ResetPath();
        pathStatus_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    destination_ = nearest;
    Request();
    return true;
}

void NavAgentMotor::Request() {
    // A caller that sets a new goal every frame keeps its first number; a new number each time
    // would put it behind newer requests again and again.
    if (!pathPending_) {
        requestedAt_ = ++requests;
        pathPending_ = true;
    }
}

void NavAgentMotor::ComputePath(const NavMeshData& mesh) {
    if (!pathPending_ || !onMesh_) {
        return;
    }
    pathPending_ = false;
    const NavPolyPath path = mesh.FindPolyPath(corridor_.getFirstPoly(), position_, destination_, filter_);
    pathStatus_ = path.status;
    if (path.status == NavMeshPathStatus::PathInvalid) {
        ResetPath();
        return;
    }
    // The corridor ends at path.end, not at destination_, so for a path that stops short the
    // remaining distance is measured to where it stops.
    corridor_.setCorridor(&path.end.x, path.polys.data(), static_cast<int>(path.polys.size()));
    hasPath_ = true;
    UpdateCorners(mesh);
}

void NavAgentMotor::ResetPath() {
    // An agent that never stood on a mesh has no corridor to clear.
    if (corridor_.getPath() != nullptr) {
        corridor_.reset(corridor_.getFirstPoly(), &position_.x);
    }
    hasPath_ = false;
    pathPending_ = false;
    velocity_ = Vector3::zero();
    steeringTarget_ = position_;
    remainingDistance_ = 0.0f;
}

void NavAgentMotor::Step(const NavMeshData& mesh, float deltaTime) {
    if (!onMesh_ || !hasPath_ || isStopped_ || deltaTime <= 0.0f) {
        return;
    }
    const Vector3 before = position_;
    const Vector3 wanted = position_ + Advance(deltaTime);
    // Detour slides the move along the mesh surface and stops it at edges, so the point reached
    // can differ from the wanted one. Position and velocity are taken from the point reached, and
    // an agent held by an edge loses its speed.
    corridor_.movePosition(&wanted.x, mesh.query(), &filter_);
    const float* moved = corridor_.getPos();
    position_ = Vector3(moved[0], moved[1], moved[2]);
    velocity_ = (position_ - before) / deltaTime;
    UpdateCorners(mesh);
}

// The step along the path: toward the next corner, accelerating to the speed (braking so as to halt at
// the stopping distance), and never past the stopping point.
Vector3 NavAgentMotor::Advance(float deltaTime) const {
    const float toStop = std::max(remainingDistance_ - settings_.stoppingDistance, 0.0f);
    float wantedSpeed = toStop > 0.0f ? settings_.speed : 0.0f;
    if (settings_.autoBraking) {
        // From v * v = 2 * a * d, the highest speed that can still brake to zero in the distance
        // left. With acceleration 8 and 0.25 m to go it is 2 m/s; at 4 m it is 8 m/s, and a speed
        // setting of 3.5 wins.
        wantedSpeed = std::min(wantedSpeed, std::sqrt(2.0f * settings_.acceleration * toStop));
    }
    const Vector3 wanted = Vector3::Normalize(steeringTarget_ - position_) * wantedSpeed;
    const Vector3 velocity =
        velocity_ + Vector3::ClampMagnitude(wanted - velocity_, settings_.acceleration * deltaTime);
    return Vector3::ClampMagnitude(velocity * deltaTime, toStop);
}

void NavAgentMotor::UpdateCorners(const NavMeshData& mesh) {
    float corners[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef polys[kCorners];
    // Detour leaves out corners the agent has practically reached, so the count can be 0 at the
    // end of the path; the corridor's target then serves as the steering point.
    const int count = corridor_.findCorners(corners, flags, polys, kCorners, mesh.query(), &filter_);
    const float* target = corridor_.getTarget();
    steeringTarget_ =
        count > 0 ? Vector3(corners[0], corners[1], corners[2]) : Vector3(target[0], target[1], target[2]);
    float remaining = 0.0f;
    Vector3 from = position_;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        remaining += Vector3::Distance(from, corner);
        from = corner;
    }
    if (count == kCorners && (flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        remaining += Vector3::Distance(from, Vector3(target[0], target[1], target[2]));
    }
    remainingDistance_ = remaining;
}

Quaternion NavAgentMotor::Turn(Quaternion current, float deltaTime) {
    // Height is dropped so that the object stays upright on slopes. Below about 0.001 m/s there is
    // no usable direction, and the rotation is kept.
    const Vector3 heading(velocity_.x, 0.0f, velocity_.z);
    if (heading.sqrMagnitude() < 1e-6f) {
        return current;
    }
    return Quaternion::RotateTowards(current, look_(heading), settings_.angularSpeed * deltaTime);
}

}  // namespace platform
