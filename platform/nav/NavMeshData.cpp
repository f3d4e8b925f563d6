/*
 * Wraps one Detour tile in a mesh and a query object, and answers position and path searches on
 * it. FromBytes copies a tile and hands the copy to FromTile, which sets up both objects. Searches
 * first snap their points to the mesh with FindNearest; CalculatePath then gets a polygon corridor
 * from FindPolyPath and straightens it into corners. The searches share the one query object, even
 * though they are const.
 */
#include "platform/nav/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/log/Log.h"

namespace platform {

namespace {

// Nodes of the A* search; enough for the longest corridor with room for detours.
constexpr int kSearchNodes = 4096;
// A sampling radius beyond any stage; larger ones are cut to it.
constexpr float kFarthest = 10000.0f;

static_assert(sizeof(Vector3) == 3 * sizeof(float), "Detour reads vectors as three packed floats");

const float* Raw(const Vector3& v) {
    return &v.x;
}

}  // namespace

// `data` has to come from dtAlloc, since it is released with dtFree on failure and by the mesh
// after success.
std::unique_ptr<NavMeshData> NavMeshData::FromTile(unsigned char* data, int size) {
    auto made = std::make_unique<NavMeshData>();
    made->mesh_.reset(dtAllocNavMesh());
    // The mesh owns the tile only once init succeeds, so until then a failure has to free it here.
    if (!made->mesh_ || dtStatusFailed(made->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    made->query_.reset(dtAllocNavMeshQuery());
    // No dtFree on this failure: the mesh owns the tile by now and releases it when `made` goes.
    if (!made->query_ || dtStatusFailed(made->query_->init(made->mesh_.get(), kSearchNodes))) {
        return nullptr;
    }
    return made;
}

std::unique_ptr<NavMeshData> NavMeshData::FromBytes(std::span<const unsigned char> tile) {
    // Detour's init reads the header at once, so anything shorter than one is refused first.
    if (tile.size() < sizeof(dtMeshHeader)) {
        return nullptr;
    }
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (data == nullptr) {
        return nullptr;
    }
    std::memcpy(data, tile.data(), tile.size());
    return FromTile(data, static_cast<int>(tile.size()));
}

dtQueryFilter NavMeshData::Filter(int areaMask) {
    dtQueryFilter filter;
    // One flag bit per area: mask 5 admits areas 0 and 2, and -1 is cut to 0xFF, which admits all
    // eight. It relies on polygons carrying 1 << area as their flags.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFF));
    filter.setExcludeFlags(0);
    return filter;
}

bool NavMeshData::FindNearest(Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                              Vector3& nearest) const {
    ref = 0;
    const dtStatus status = query_->findNearestPoly(Raw(point), Raw(halfExtents), &filter, &ref, &nearest.x);
    // Detour clamps the search box to the tile, so a point far below or beside the mesh still finds its
    // rim; only a point inside the box counts.
    const Vector3 gap = nearest - point;
    // Each axis is tested by itself: with half extents (1, 2, 1), a gap of 1.5 in y passes but 1.2
    // in x fails. On false, `nearest` isn't to be used.
    return dtStatusSucceed(status) && ref != 0 && std::fabs(gap.x) <= halfExtents.x &&
           std::fabs(gap.y) <= halfExtents.y && std::fabs(gap.z) <= halfExtents.z;
}

bool NavMeshData::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is refused as well.
    if (!(maxDistance > 0.0f)) {
        Log::Error("NavMesh.SamplePosition: maxDistance must be positive");
        return false;
    }
    const float reach = std::min(maxDistance, kFarthest);
    const dtQueryFilter filter = Filter(areaMask);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(point, Vector3(reach, reach, reach), filter, ref, nearest)) {
        return false;
    }
    const float distance = Vector3::Distance(point, nearest);
    // The box reaches further at its corners than the radius does: with a reach of 1, a gap of
    // (0.8, 0, 0.8) is inside the box but about 1.13 away.
    if (distance > reach) {
        return false;
    }
    hit = NavMeshHit{nearest, distance, 1 << AreaOf(ref), true};
    return true;
}

bool NavMeshData::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    // Cleared first, so that an early return leaves an invalid path and not the previous answer.
    path.ClearCorners();
    const dtQueryFilter filter = Filter(areaMask);
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!FindNearest(source, kReach, filter, startRef, start)) {
        return false;
    }
    const NavPolyPath found = FindPolyPath(startRef, start, target, filter);
    if (found.status == NavMeshPathStatus::PathInvalid) {
        return false;
    }
    // Room for the start, the end and a turn per polygon; `count` then tells how many were filled.
    std::vector<Vector3> corners(found.polys.size() + 2);
    std::vector<unsigned char> flags(corners.size());
    std::vector<dtPolyRef> refs(corners.size());
    int count = 0;
    query_->findStraightPath(Raw(start), Raw(found.end), found.polys.data(),
                             static_cast<int>(found.polys.size()), &corners[0].x, flags.data(), refs.data(),
                             &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<std::size_t>(count));
    path.corners = std::move(corners);
    path.status = found.status;
    return true;
}

// `start` should already lie on `startRef`, as FindNearest leaves it. A failure returns the path
// as constructed, which CalculatePath takes to be invalid.
NavPolyPath NavMeshData::FindPolyPath(dtPolyRef startRef, Vector3 start, Vector3 target,
                                      const dtQueryFilter& filter) const {
    NavPolyPath path;
    dtPolyRef endRef = 0;
    Vector3 end;
    if (!FindNearest(target, kReach, filter, endRef, end)) {
        return path;
    }
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, Raw(start), Raw(end), &filter, polys.data(),
                                             &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        return path;
    }
    polys.resize(static_cast<std::size_t>(count));
    // Detour also succeeds with a corridor that stops short, because the target is cut off or the
    // corridor outgrew the buffer, so the last polygon is compared with the wanted one.
    const bool reached = polys.back() == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!reached) {
        // The snapped end lies on a polygon outside the corridor, so it is replaced by the point
        // of the last polygon closest to the target.
        query_->closestPointOnPoly(polys.back(), Raw(target), &end.x, nullptr);
    }
    path.polys = std::move(polys);
    path.end = end;
    path.status = reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

int NavMeshData::AreaOf(dtPolyRef ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A reference the mesh doesn't know gives 0, the same answer as a polygon of area 0.
    return dtStatusSucceed(mesh_->getTileAndPolyByRef(ref, &tile, &poly)) ? poly->getArea() : 0;
}

}  // namespace platform
