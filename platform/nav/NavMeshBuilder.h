#pragma once

#include <memory>
#include <vector>

#include "platform/nav/NavMeshBuildSettings.h"

namespace platform {

class NavMeshData;
class NavMeshGeometry;

// Turns walkable geometry into a navigation mesh with Recast: voxelise, keep the spans an agent fits on,
// erode by the agent radius, and cut the result into convex polygons that keep their areas.
class NavMeshBuilder {
public:
    // The mesh for `geometry`, or nullptr (logged) when the geometry is empty or yields nothing walkable.
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings);
    // The Detour tile of that mesh, as bytes to keep or load later; empty (logged) when there is none.
    static std::vector<unsigned char> BuildTile(const NavMeshGeometry& geometry,
                                                const NavMeshBuildSettings& settings);
};

}  // namespace platform
