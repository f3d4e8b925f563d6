#pragma once

#include <string_view>

#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The navigation mesh of the active scene, as game code asks it: area names and numbers, sampling and
// path queries. The mesh itself is built when a scene loads (see NavMeshSystem).
class NavMesh {
public:
    // An area mask with every area in it.
    static constexpr int AllAreas = -1;
    // Areas are numbered 0 to kAreaCount - 1; a mask holds bit 1 << area for each.
    static constexpr int kAreaCount = 8;
    // The area that is never part of the mesh: surfaces marked with it cut holes where they lie.
    static constexpr int kNotWalkable = 1;

    // The number of a named area ("Walkable", "NotWalkable", "Jump", "Water", "River", "OnlyPlayer",
    // "OnlyGuest", "Rides"), or -1 for an unknown name.
    static int GetAreaFromName(std::string_view areaName);
    // The mesh point nearest `sourcePosition` within `maxDistance`, in the areas of `areaMask`; false when
    // there is none (or no mesh), `hit` then says so.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // The path over the areas of `areaMask`; false and an invalid path when an end is off the mesh or
    // there is no mesh; a partial path ends at the reachable point nearest the target.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                              NavMeshPath& path);
};

}  // namespace platform
