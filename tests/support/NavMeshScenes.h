#pragma once

#include <memory>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"

namespace testing_support {

// The layouts the navigation tests walk, built straight into a mesh.
class NavMeshScenes {
public:
    // Area numbers as the park names them.
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr int kWater = 3;

    // A 20 x 20 m floor round the origin with a wall 2 m thick from z = -6 to z = 6 across its middle.
    static platform::NavMeshGeometry FloorWithWall() {
        platform::NavMeshGeometry geometry;
        geometry.AddQuad(platform::Matrix4x4::identity(), {0, 0, 0}, {20, 0, 20}, kWalkable);
        geometry.AddBox(platform::Matrix4x4::identity(), {0, 1, 0}, {2, 2, 12}, kWalkable);
        return geometry;
    }

    // Two 8 x 8 m banks at x = -6 and x = 6 joined only by a 4 m wide strip of Water.
    static platform::NavMeshGeometry BanksAndBridge() {
        platform::NavMeshGeometry geometry;
        geometry.AddQuad(platform::Matrix4x4::identity(), {-6, 0, 0}, {8, 0, 8}, kWalkable);
        geometry.AddQuad(platform::Matrix4x4::identity(), {6, 0, 0}, {8, 0, 8}, kWalkable);
        geometry.AddQuad(platform::Matrix4x4::identity(), {0, 0, 0}, {4, 0, 4}, kWater);
        return geometry;
    }

    static std::unique_ptr<platform::NavMeshData> Build(const platform::NavMeshGeometry& geometry) {
        return platform::NavMeshBuilder::Build(geometry, platform::NavMeshBuildSettings{});
    }
};

}  // namespace testing_support
