#pragma once

#include <memory>
#include <vector>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshShape.h"
#include "tests/support/StageSceneFile.h"

namespace testing_support {

// The navigation mesh of a stage scene file as the stage load gets it: the bake beside the scene, read
// under the key of the scene's own walkable surfaces, so a bake that is not of these surfaces is none.
class StageSceneNavigation {
public:
    explicit StageSceneNavigation(const StageSceneFile& scene) : geometry_(Surfaces(scene)) {
        const std::vector<unsigned char> tile = platform::NavMeshCache::ReadBake(
            platform::NavMeshCache::BakePath(scene.name()),
            platform::NavMeshCache::Key(geometry_, platform::NavMeshBuildSettings{}));
        if (!tile.empty()) {
            mesh_ = platform::NavMeshData::FromBytes(tile);
        }
    }

    // The walkable triangles of the scene's active surfaces, each with its area.
    const platform::NavMeshGeometry& geometry() const { return geometry_; }
    // The baked mesh, or nullptr when the scene has no bake of its surfaces.
    const platform::NavMeshData* mesh() const { return mesh_.get(); }

    // An agent of `areaMask` standing at `from` walks the whole way to `to`.
    bool Reaches(platform::Vector3 from, platform::Vector3 to, int areaMask) const {
        platform::NavMeshPath path;
        return mesh_ && mesh_->CalculatePath(from, to, areaMask, path) &&
               path.status == platform::NavMeshPathStatus::PathComplete;
    }

    // The navigation area of the mesh under `point`, or -1 off the mesh.
    int AreaUnder(platform::Vector3 point) const {
        dtPolyRef ref = 0;
        platform::Vector3 nearest;
        const dtQueryFilter filter = platform::NavMeshData::Filter(platform::NavMesh::AllAreas);
        return mesh_ && mesh_->FindNearest(point, platform::NavMeshData::kReach, filter, ref, nearest)
                   ? mesh_->AreaOf(ref)
                   : -1;
    }

    // The area mask of the first navigation agent of a scene or template entry; every area when it names
    // none.
    static int AreaMaskOf(const nlohmann::json& entry) {
        const nlohmann::json* agent = StageSceneFile::Component(entry, "platform.NavMeshAgent");
        return agent ? StageSceneFile::Fields(*agent).value("areaMask", platform::NavMesh::AllAreas)
                     : platform::NavMesh::AllAreas;
    }

    // The walkable surfaces of `scene` that join a build: enabled, on active objects.
    static platform::NavMeshGeometry Surfaces(const StageSceneFile& scene) {
        platform::NavMeshGeometry geometry;
        for (const Placed* placed : scene.Carrying("platform.NavMeshWalkable")) {
            const nlohmann::json& component =
                *StageSceneFile::Component(*placed->entry, "platform.NavMeshWalkable");
            if (!placed->activeInHierarchy || !component.value("enabled", true)) {
                continue;
            }
            const nlohmann::json& fields = StageSceneFile::Fields(component);
            const platform::Vector3 center =
                StageSceneFile::Vector(fields, "center", platform::Vector3::zero());
            const platform::Vector3 size = StageSceneFile::Vector(fields, "size", platform::Vector3::one());
            const int area = fields.value("area", 0);
            if (fields.value("shape", 0) == static_cast<int>(platform::NavMeshShape::Quad)) {
                geometry.AddQuad(placed->toWorld, center, size, area);
            } else {
                geometry.AddBox(placed->toWorld, center, size, area);
            }
        }
        return geometry;
    }

private:
    platform::NavMeshGeometry geometry_;
    std::unique_ptr<platform::NavMeshData> mesh_;
};

}  // namespace testing_support
