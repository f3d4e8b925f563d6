#pragma once

#include <cstdint>

#include "platform/core/objects/Behaviour.h"
#include "platform/nav/NavAgentMotor.h"
#include "platform/nav/NavMeshPathStatus.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class NavMeshData;

// A character that walks the navigation mesh: it stands on the mesh while enabled, is sent somewhere with
// SetDestination, and the navigation step moves its object along the path once a frame.
class NavMeshAgent : public Behaviour {
private:
    NavAgentMotor motor_;

public:
    // Lists the movement settings for scene files and copies.
    void Serialize(FieldVisitor& visitor) override;
    // Stands the agent on the mesh where its object is.
    void OnEnable() override;
    // Takes the agent off the mesh; its path is forgotten.
    void OnDisable() override;

    // Sends the agent to the mesh point near `target`; false (logged when the agent is not on the mesh)
    // when it can't go. The path is computed by the next navigation step: until then pathPending is true.
    bool SetDestination(Vector3 target);
    // Forgets the path and halts.
    void ResetPath();
    // Moves the agent to the mesh point near `position` without walking; a disabled agent's object just
    // moves there (answers false) and is stood on the mesh when enabled.
    bool Warp(Vector3 position);

    // True while the agent holds still on its path (it halts at once).
    bool isStopped() const { return motor_.isStopped(); }
    void set_isStopped(bool stopped);
    // True from SetDestination until the path is computed. Straight after SetDestination,
    // remainingDistance is 0 while this is true: check pathPending first.
    bool pathPending() const { return motor_.pathPending(); }
    // Engine side: the place of the pending path request among every agent's; lower is older.
    std::uint64_t requestedAt() const { return motor_.requestedAt(); }
    // True while the agent has a path to follow.
    bool hasPath() const { return motor_.hasPath(); }
    // Distance left along the path (0 without one).
    float remainingDistance() const { return motor_.remainingDistance(); }
    // Complete, partial or invalid: how far the last path computed gets.
    NavMeshPathStatus pathStatus() const { return motor_.pathStatus(); }
    // The mesh point the agent was last sent to.
    Vector3 destination() const { return motor_.destination(); }
    // The agent's velocity over the last step.
    Vector3 velocity() const { return motor_.velocity(); }
    // The next corner the agent steers for.
    Vector3 steeringTarget() const { return motor_.steeringTarget(); }
    // True while the agent is enabled and stands on the mesh.
    bool isOnNavMesh() const { return isActiveAndEnabled() && motor_.isOnNavMesh(); }

    // Top speed, in metres per second.
    float speed() const { return motor_.settings().speed; }
    void set_speed(float speed) { Change(&NavAgentSettings::speed, speed); }
    // Fastest turn, in degrees per second.
    float angularSpeed() const { return motor_.settings().angularSpeed; }
    void set_angularSpeed(float degrees) { Change(&NavAgentSettings::angularSpeed, degrees); }
    // Largest change of velocity, in metres per second squared.
    float acceleration() const { return motor_.settings().acceleration; }
    void set_acceleration(float acceleration) { Change(&NavAgentSettings::acceleration, acceleration); }
    // The agent halts this far from the end of its path.
    float stoppingDistance() const { return motor_.settings().stoppingDistance; }
    void set_stoppingDistance(float distance) { Change(&NavAgentSettings::stoppingDistance, distance); }
    // Slow down before the stopping point.
    bool autoBraking() const { return motor_.settings().autoBraking; }
    void set_autoBraking(bool braking) { Change(&NavAgentSettings::autoBraking, braking); }
    // The areas the agent may walk; a change replans the current path.
    int areaMask() const { return motor_.settings().areaMask; }
    void set_areaMask(int mask) { Change(&NavAgentSettings::areaMask, mask); }
    // Turn the object to face where it walks.
    bool updateRotation() const { return motor_.settings().updateRotation; }
    void set_updateRotation(bool update) { Change(&NavAgentSettings::updateRotation, update); }
    // How carefully the agent would avoid other agents, and which gives way. Agents do not avoid one
    // another here (each walks its own path): both are kept for the files and read back as set.
    ObstacleAvoidanceType obstacleAvoidanceType() const { return motor_.settings().obstacleAvoidanceType; }
    void set_obstacleAvoidanceType(ObstacleAvoidanceType type) {
        Change(&NavAgentSettings::obstacleAvoidanceType, type);
    }
    int avoidancePriority() const { return motor_.settings().avoidancePriority; }
    void set_avoidancePriority(int priority) { Change(&NavAgentSettings::avoidancePriority, priority); }

    // Engine side: stands the agent on a freshly built mesh where its object is, walking on if it was.
    void StandOn(const NavMeshData* mesh);
    // Engine side: computes the pending path.
    void ComputePath(const NavMeshData& mesh);
    // Engine side: the frame's move; an object moved by other code is first stood on the mesh there.
    void Advance(const NavMeshData& mesh, float deltaTime);

private:
    template <typename T>
    void Change(T NavAgentSettings::*field, T value) {
        NavAgentSettings settings = motor_.settings();
        settings.*field = value;
        motor_.Configure(settings, name());
    }
    bool RequireOnMesh(const char* call) const;
    void Follow();
};

}  // namespace platform
