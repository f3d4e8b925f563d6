#include "platform/nav/NavMeshCache.h"

#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/NavMeshScenes.h"

namespace {

using platform::NavMesh;
using platform::NavMeshBuildSettings;
using platform::NavMeshCache;
using platform::NavMeshPath;
using platform::testing::LogRecorder;
using testing_support::NavMeshScenes;

class NavMeshCacheTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        NavMeshCache::Clear();
    }
    void TearDown() override {
        NavMeshCache::Clear();
        CoreTest::TearDown();
    }

    std::filesystem::path bake() const { return folder() / "Wall.navmesh"; }

    // A bake of the wall scene at `bake()`, as the baking step writes it.
    void WriteWallBake() const {
        const platform::NavMeshGeometry geometry = NavMeshScenes::FloorWithWall();
        const NavMeshBuildSettings settings;
        ASSERT_TRUE(NavMeshCache::WriteBake(bake(), NavMeshCache::Key(geometry, settings),
                                            platform::NavMeshBuilder::BuildTile(geometry, settings)));
    }

    static std::vector<platform::Vector3> Route(const platform::NavMeshData& mesh) {
        NavMeshPath path;
        EXPECT_TRUE(mesh.CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
        return path.corners;
    }
};

// Agents must walk a baked mesh exactly as they walk one built at load.
TEST_F(NavMeshCacheTest, AMeshFromItsBakeRoutesAgentsAsTheBuiltMeshDoes) {
    WriteWallBake();
    const platform::NavMeshGeometry geometry = NavMeshScenes::FloorWithWall();
    const std::vector<unsigned char> tile = NavMeshCache::ReadBake(bake(), NavMeshCache::Key(geometry, {}));
    ASSERT_FALSE(tile.empty());
    const auto baked = platform::NavMeshData::FromBytes(tile);
    const auto built = NavMeshScenes::Build(geometry);
    ASSERT_NE(baked, nullptr);
    ASSERT_NE(built, nullptr);
    const std::vector<platform::Vector3> route = Route(*built);
    EXPECT_GE(route.size(), 4u);
    EXPECT_EQ(Route(*baked), route);
}

// The key follows what the build reads: the surfaces, their areas and the agent size.
TEST_F(NavMeshCacheTest, TheKeyChangesWithTheSurfacesTheirAreasAndTheSettings) {
    const std::string wall = NavMeshCache::Key(NavMeshScenes::FloorWithWall(), {});
    EXPECT_EQ(NavMeshCache::Key(NavMeshScenes::FloorWithWall(), {}), wall);
    EXPECT_NE(NavMeshCache::Key(NavMeshScenes::BanksAndBridge(), {}), wall);
    platform::NavMeshGeometry water;
    water.AddQuad(platform::Matrix4x4::identity(), {0, 0, 0}, {10, 0, 10}, NavMeshScenes::kWater);
    platform::NavMeshGeometry walkable;
    walkable.AddQuad(platform::Matrix4x4::identity(), {0, 0, 0}, {10, 0, 10}, NavMeshScenes::kWalkable);
    EXPECT_NE(NavMeshCache::Key(water, {}), NavMeshCache::Key(walkable, {}));
    NavMeshBuildSettings wide;
    wide.agentRadius = 0.6f;
    EXPECT_NE(NavMeshCache::Key(NavMeshScenes::FloorWithWall(), wide), wall);
}

// A bake for other surfaces is passed over quietly (the scene changed since); a damaged one is warned
// about; neither is used, and the load builds the mesh instead.
TEST_F(NavMeshCacheTest, AStaleOrDamagedBakeIsNeverUsed) {
    WriteWallBake();
    LogRecorder log;
    const std::string other = NavMeshCache::Key(NavMeshScenes::BanksAndBridge(), {});
    EXPECT_TRUE(NavMeshCache::ReadBake(bake(), other).empty());
    EXPECT_EQ(log.count(platform::LogType::Warning), 0);

    const std::string key = NavMeshCache::Key(NavMeshScenes::FloorWithWall(), {});
    std::vector<std::uint8_t> bytes = platform::Files::ReadAllBytes(bake()).value();
    bytes.back() ^= 0x5A;
    ASSERT_TRUE(platform::Files::WriteAllBytes(bake(), bytes));
    EXPECT_TRUE(NavMeshCache::ReadBake(bake(), key).empty());
    bytes.resize(100);
    ASSERT_TRUE(platform::Files::WriteAllBytes(bake(), bytes));
    EXPECT_TRUE(NavMeshCache::ReadBake(bake(), key).empty());
    EXPECT_EQ(log.count(platform::LogType::Warning), 2);
    EXPECT_TRUE(NavMeshCache::ReadBake(folder() / "None.navmesh", key).empty());
}

// A scene loaded again in the same process (a replayed stage, the next engine) reuses its tile.
TEST_F(NavMeshCacheTest, TheSameSurfacesAreBuiltOncePerProcess) {
    const int before = NavMeshCache::buildCount();
    const auto first = NavMeshCache::MeshFor("NoBake", NavMeshScenes::FloorWithWall(), {});
    const auto second = NavMeshCache::MeshFor("NoBake", NavMeshScenes::FloorWithWall(), {});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(NavMeshCache::buildCount(), before + 1);
    EXPECT_EQ(Route(*second), Route(*first));
    NavMeshCache::MeshFor("NoBake", NavMeshScenes::BanksAndBridge(), {});
    EXPECT_EQ(NavMeshCache::buildCount(), before + 2);
}

}  // namespace
