#pragma once

#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/ObstacleAvoidanceType.h"

namespace platform {

class FieldVisitor;

// How an agent moves: the serialized settings of a navigation agent.
struct NavAgentSettings {
    // Top speed along the path, in metres per second.
    float speed = 3.5f;
    // Fastest turn, in degrees per second.
    float angularSpeed = 120.0f;
    // Largest change of velocity, in metres per second squared.
    float acceleration = 8.0f;
    // The agent halts when it is this far from the end of its path.
    float stoppingDistance = 0.0f;
    // Slow down before the stopping point rather than halting at full speed.
    bool autoBraking = true;
    // The areas the agent may walk (bit 1 << area each).
    int areaMask = NavMesh::AllAreas;
    // Turn the object to face where it walks.
    bool updateRotation = true;
    // Avoidance of other agents: kept, with no effect on the walk (see ObstacleAvoidanceType).
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    // Which of two agents would give way (the higher number), 0-99: kept, with no effect on the walk.
    int avoidancePriority = 50;

    // Lists the fields for scene files and copies.
    void Serialize(FieldVisitor& visitor);
    // Puts every negative or non-number value back to its default, logging each for `owner`.
    void Sanitize(const std::string& owner);
};

}  // namespace platform
