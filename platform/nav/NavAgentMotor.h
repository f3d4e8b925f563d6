#pragma once

#include <cstdint>
#include <string>

#include "DetourPathCorridor.h"
#include "platform/nav/NavAgentSettings.h"
#include "platform/nav/NavMeshPathStatus.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class NavMeshData;

// How one agent walks a mesh: its place on the mesh, its path corridor, and the steering that moves it
// along the corridor with its speed, acceleration and stopping distance. No avoidance between agents:
// visitors stand on their queue slots, and pushing would move them off.
class NavAgentMotor {
private:
    NavAgentSettings settings_;
    // The query filter of the settings' area mask, made again only when the mask changes.
    dtQueryFilter filter_;
    dtPathCorridor corridor_;
    Vector3 position_;
    Vector3 velocity_;
    Vector3 destination_;
    Vector3 steeringTarget_;
    float remainingDistance_ = 0.0f;
    // When the pending path was asked for, in the order of every agent's requests: the navigation step
    // computes the oldest first. A request made while one is pending keeps its place.
    std::uint64_t requestedAt_ = 0;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
    bool onMesh_ = false;
    bool pathPending_ = false;
    bool hasPath_ = false;
    bool isStopped_ = false;
    // The rotation of the last walking direction, worked out again only when the direction changes.
    LookRotationCache look_;

public:
    NavAgentMotor();

    // The movement settings.
    const NavAgentSettings& settings() const { return settings_; }
    // Takes new settings (bad values logged for `owner` and defaulted); a new area mask replans the path.
    void Configure(NavAgentSettings settings, const std::string& owner);
    // Where the agent stands on the mesh.
    Vector3 position() const { return position_; }
    // The agent's velocity over the last step.
    Vector3 velocity() const { return velocity_; }
    // The mesh point the agent was last sent to.
    Vector3 destination() const { return destination_; }
    // The next corner the agent steers for (its own position when it has no path).
    Vector3 steeringTarget() const { return steeringTarget_; }
    // Distance left along the path; 0 without a path.
    float remainingDistance() const { return remainingDistance_; }
    // Status of the last path computed.
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // True while the agent stands on a mesh.
    bool isOnNavMesh() const { return onMesh_; }
    // True from a destination request until its path is computed.
    bool pathPending() const { return pathPending_; }
    // The place of the pending request among all agents' requests; lower is older.
    std::uint64_t requestedAt() const { return requestedAt_; }
    // True while the agent has a path to follow.
    bool hasPath() const { return hasPath_; }
    // True while the agent holds still on its path.
    bool isStopped() const { return isStopped_; }
    // Holds the agent still (at once) or lets it walk on.
    void set_isStopped(bool stopped);

    // Stands the agent on the mesh point nearest `point`; false (and nothing changes) when none is near.
    bool Place(const NavMeshData* mesh, Vector3 point);
    // Places the agent again at `point` and asks again for the destination it was walking to.
    bool Relocate(const NavMeshData* mesh, Vector3 point);
    // Takes the agent off the mesh and forgets its path.
    void Leave();
    // Asks for a path to the mesh point near `target`; false (path cleared) when the agent is off the mesh
    // or nothing of the mesh is near the target.
    bool SetDestination(const NavMeshData* mesh, Vector3 target);
    // Computes the pending path.
    void ComputePath(const NavMeshData& mesh);
    // Forgets the path and halts.
    void ResetPath();
    // Moves the agent along its path for `deltaTime` seconds.
    void Step(const NavMeshData& mesh, float deltaTime);
    // `current` turned toward the walking direction by at most the angular speed over `deltaTime`.
    Quaternion Turn(Quaternion current, float deltaTime);

private:
    void Request();
    void UpdateCorners(const NavMeshData& mesh);
    Vector3 Advance(float deltaTime) const;
};

}  // namespace platform
