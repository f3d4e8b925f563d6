#pragma once

namespace platform {

// The agent size the mesh is cut for and the voxel resolution of the build. One agent size serves the
// whole park: visitors and workers share the mesh.
struct NavMeshBuildSettings {
    // Clearance kept from walls and mesh edges, in metres.
    float agentRadius = 0.3f;
    // Head room an agent needs, in metres.
    float agentHeight = 1.8f;
    // Highest step an agent walks up, in metres.
    float agentClimb = 0.4f;
    // Steepest walkable slope, in degrees.
    float maxSlope = 45.0f;
    // Horizontal voxel size: half the radius keeps narrow queue lanes open without a slow build.
    float cellSize = 0.15f;
    // Vertical voxel size.
    float cellHeight = 0.1f;
};

}  // namespace platform
