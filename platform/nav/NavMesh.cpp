/*
 * Answers game code's questions about the active scene's mesh by passing them to its NavMeshData.
 * Without an engine or a mesh, the queries fail and reset their output instead.
 */
#include "platform/nav/NavMesh.h"

#include <array>

#include "platform/core/loop/Engine.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSystem.h"

namespace platform {

namespace {

// The position in the list is the area number, so the order is fixed: "NotWalkable" must stay at
// index 1 to agree with kNotWalkable, and "Water" at 3 gives mask bit 8.
constexpr std::array<std::string_view, NavMesh::kAreaCount> kAreaNames = {
    "Walkable", "NotWalkable", "Jump", "Water", "River", "OnlyPlayer", "OnlyGuest", "Rides"};

const NavMeshData* CurrentMesh() {
    return Engine::HasCurrent() ? NavMeshSystem::Current().mesh() : nullptr;
}

}  // namespace

int NavMesh::GetAreaFromName(std::string_view areaName) {
    for (int area = 0; area < kAreaCount; ++area) {
        if (kAreaNames[area] == areaName) {
            return area;
        }
    }
    return -1;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavMeshData* mesh = CurrentMesh();
    if (mesh == nullptr) {
        // Clears what an earlier query may have left in the caller's hit.
        hit = NavMeshHit{};
        return false;
    }
    return mesh->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    const NavMeshData* mesh = CurrentMesh();
    if (mesh == nullptr) {
        path.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

}  // namespace platform
