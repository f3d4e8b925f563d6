/*
 * Turns scene surfaces into a navigation mesh. Recast voxelises the triangles, shrinks the
 * walkable area by the agent's radius and cuts it into polygons; Detour then packs these into one
 * tile of bytes. BuildTile runs the stages in that order, each reading what the one before left in
 * RecastParts, and logs and answers an empty tile when one fails. Build loads the tile into a
 * NavMeshData, or answers null.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <cmath>
#include <vector>

#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "Recast.h"
#include "platform/core/log/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"

namespace platform {

namespace {

// Voxel area ids: a walkable area n is n + 1 (0 is Recast's "nothing"); NotWalkable gets the highest id so
// that it wins where it overlaps another surface, and is cleared before the mesh is cut.
constexpr unsigned char kBlockedId = NavMesh::kAreaCount + 1;

unsigned char VoxelArea(int area) {
    return area == NavMesh::kNotWalkable ? kBlockedId : static_cast<unsigned char>(area + 1);
}

// Owns the Recast objects of one build, so every early return frees them. Pass it by reference: a
// copy would free the same objects twice.
struct RecastParts {
    rcContext context{false};
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Metres become whole voxels, rounded so that the agent is never given more freedom than its
    // settings allow: height and radius up, climb down. The default settings give 18 cells of
    // height, 4 of climb and 2 of radius; a radius of 0.25 m would also take 2 cells.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Small regions stay: a one-metre ride entrance of its own area must not vanish.
    config.minRegionArea = 4;
    // Counted in cells: regions under 400 cells, 9 square metres at the default cell size, are
    // merged into a neighbour where possible.
    config.mergeRegionArea = 400;
    // Six is the most vertices Detour accepts in a polygon (DT_VERTS_PER_POLYGON).
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    const std::vector<float>& vertices = geometry.vertices();
    rcCalcBounds(vertices.data(), static_cast<int>(vertices.size() / 3), config.bmin, config.bmax);
    // Room above the highest floor for the agent's height, so the top spans are not clipped.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

void Rasterize(const NavMeshGeometry& geometry, const rcConfig& config, RecastParts& parts) {
    std::vector<unsigned char> ids(geometry.areas().size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = VoxelArea(geometry.areas()[i]);
    }
    const std::vector<float>& vertices = geometry.vertices();
    // Triangles that are too steep lose their id but are still rasterised, so they stand as
    // obstacles. The other ids are kept, whereas rcMarkWalkableTriangles would overwrite them with
    // a single walkable area.
    rcClearUnwalkableTriangles(&parts.context, config.walkableSlopeAngle, vertices.data(),
                               static_cast<int>(vertices.size() / 3), geometry.triangles().data(),
                               geometry.triangleCount(), ids.data());
    // Where surfaces overlap with tops no more than the climb apart, the merged span keeps the
    // higher id: NotWalkable, 9, beats Water, 4.
    rcRasterizeTriangles(&parts.context, vertices.data(), static_cast<int>(vertices.size() / 3),
                         geometry.triangles().data(), ids.data(), geometry.triangleCount(), *parts.solid,
                         config.walkableClimb);
    // This filter makes low obstacles such as kerbs walkable, while the next two only take spans
    // away. It therefore runs first, or it could bring back spans they had removed.
    rcFilterLowHangingWalkableObstacles(&parts.context, config.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&parts.context, config.walkableHeight, config.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&parts.context, config.walkableHeight, *parts.solid);
}

void ClearBlocked(rcCompactHeightfield& compact) {
    for (int i = 0; i < compact.spanCount; ++i) {
        if (compact.areas[i] == kBlockedId) {
            compact.areas[i] = RC_NULL_AREA;
        }
    }
}

bool Voxelise(const NavMeshGeometry& geometry, const rcConfig& config, RecastParts& parts) {
    if (!rcCreateHeightfield(&parts.context, *parts.solid, config.width, config.height, config.bmin,
                             config.bmax, config.cs, config.ch)) {
        return false;
    }
    Rasterize(geometry, config, parts);
    if (!rcBuildCompactHeightfield(&parts.context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                   *parts.compact)) {
        return false;
    }
    // Has to come before the erosion, so that the agent's clearance is also kept around the holes
    // cut by NotWalkable surfaces. A blocked id left in place would become a polygon area of 8,
    // outside the valid range.
    ClearBlocked(*parts.compact);
    // The order is fixed: regions grow from the distance field, which has to measure the area
    // already eroded. The border size is 0 because the whole scene is a single tile.
    return rcErodeWalkableArea(&parts.context, config.walkableRadius, *parts.compact) &&
           rcBuildDistanceField(&parts.context, *parts.compact) &&
           rcBuildRegions(&parts.context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea);
}

bool CutPolygons(const rcConfig& config, RecastParts& parts) {
    // Contours trace the region borders, polygons fill the contours, and the detail mesh samples
    // heights from the compact heightfield so that polygons follow uneven ground.
    return rcBuildContours(&parts.context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen,
                           *parts.contours) &&
           rcBuildPolyMesh(&parts.context, *parts.contours, config.maxVertsPerPoly, *parts.polys) &&
           rcBuildPolyMeshDetail(&parts.context, *parts.polys, *parts.compact, config.detailSampleDist,
                                 config.detailSampleMaxError, *parts.detail);
}

// Detour polygons carry the area itself and its bit as their flags, so an area mask filters by flags.
void TagPolygons(rcPolyMesh& polys) {
    for (int i = 0; i < polys.npolys; ++i) {
        // Undoes the + 1 of VoxelArea: id 4 becomes area 3 with flag 8. It must run once per
        // build, as a second pass would shift every area again.
        const int area = polys.areas[i] - 1;
        polys.areas[i] = static_cast<unsigned char>(area);
        polys.flags[i] = static_cast<unsigned short>(1u << area);
    }
}

// Voxel tops lie up to a cell above the surface they came from; lowering the mesh by a cell puts agents
// on the floor rather than a hand's breadth over it.
void Settle(const rcConfig& config, RecastParts& parts) {
    // Polygon vertices are stored as cell offsets from bmin, so moving the bounds moves them all.
    // Detail vertices are world coordinates and have to be lowered one by one.
    parts.polys->bmin[1] -= config.ch;
    parts.polys->bmax[1] -= config.ch;
    for (int i = 0; i < parts.detail->nverts; ++i) {
        parts.detail->verts[i * 3 + 1] -= config.ch;
    }
}

std::vector<unsigned char> MakeDetour(const rcConfig& config, const NavMeshBuildSettings& settings,
                                      RecastParts& parts) {
    rcPolyMesh& polys = *parts.polys;
    // Both calls change the parts in place and must precede the parameters below, which copy the
    // bounds and point at the areas and flags.
    TagPolygons(polys);
    Settle(config, parts);
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour takes these three in metres, not in the voxel counts of the config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return {};
    }
    // Detour allocated the buffer, so it is copied out and given back with dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings) {
    const std::vector<unsigned char> tile = BuildTile(geometry, settings);
    // BuildTile has already logged the reason.
    if (tile.empty()) {
        return nullptr;
    }
    std::unique_ptr<NavMeshData> mesh = NavMeshData::FromBytes(tile);
    if (!mesh) {
        Log::Error("NavMesh: Detour refused the built tile; the scene has no navigation mesh");
    }
    return mesh;
}

std::vector<unsigned char> NavMeshBuilder::BuildTile(const NavMeshGeometry& geometry,
                                                     const NavMeshBuildSettings& settings) {
    // Checked before MakeConfig, because rcCalcBounds reads the first vertex without looking at
    // the count.
    if (geometry.empty()) {
        Log::Warning("NavMesh: no walkable surfaces; the scene has no navigation mesh");
        return {};
    }
    const rcConfig config = MakeConfig(geometry, settings);
    RecastParts parts;
    if (!Voxelise(geometry, config, parts) || !CutPolygons(config, parts)) {
        Log::Error("NavMesh: the Recast build failed; the scene has no navigation mesh");
        return {};
    }
    // Not a failed build: erosion can use up every surface. With the default radius, 0.3 m goes
    // from each side, so a strip 0.5 m wide disappears.
    if (parts.polys->npolys == 0) {
        Log::Warning("NavMesh: the walkable surfaces leave no room for an agent; no navigation mesh");
        return {};
    }
    std::vector<unsigned char> tile = MakeDetour(config, settings, parts);
    if (tile.empty()) {
        Log::Error("NavMesh: the Detour mesh couldn't be made; the scene has no navigation mesh");
    }
    return tile;
}

}  // namespace platform
