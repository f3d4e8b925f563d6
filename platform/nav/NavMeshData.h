#pragma once

#include <memory>
#include <span>

#include "DetourNavMesh.h"
#include "DetourNavMeshQuery.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavPolyPath.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A built navigation mesh and the one query object every search on it uses (the game is single-threaded).
class NavMeshData {
private:
    struct FreeMesh {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };
    std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;

public:
    // How far around a point the mesh is searched for an agent's place, a path's start or a destination:
    // a metre sideways, an agent's height up or down.
    static constexpr Vector3 kReach{1.0f, 2.0f, 1.0f};
    // Longest corridor, in polygons; a stage-sized mesh needs far fewer.
    static constexpr int kMaxPathPolys = 512;

    // A mesh over one Detour tile that takes ownership of `data` (Detour's allocation); nullptr on failure.
    static std::unique_ptr<NavMeshData> FromTile(unsigned char* data, int size);
    // A mesh over a copy of a tile's bytes (a baked or cached tile); nullptr when they are not a tile.
    static std::unique_ptr<NavMeshData> FromBytes(std::span<const unsigned char> tile);
    // The Detour filter that lets through the polygons of the areas in `areaMask`.
    static dtQueryFilter Filter(int areaMask);

    // The polygon nearest `point` within `halfExtents` that the filter allows, and the nearest point on it.
    bool FindNearest(Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                     Vector3& nearest) const;
    // The nearest mesh point within `maxDistance` of `point` in the areas of `areaMask`.
    bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // The straightened path between two points near the mesh; false (and an invalid path) when either end
    // is off the mesh or nothing connects.
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
    // The polygon path from a polygon the caller stands on to the mesh near `target`.
    NavPolyPath FindPolyPath(dtPolyRef startRef, Vector3 start, Vector3 target,
                             const dtQueryFilter& filter) const;
    // The area (0-7) of a polygon.
    int AreaOf(dtPolyRef ref) const;
    // The shared query object, for corridor bookkeeping.
    dtNavMeshQuery* query() const { return query_.get(); }
};

}  // namespace platform
