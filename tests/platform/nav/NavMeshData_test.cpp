/*
 * Queries built meshes directly, with no agents or engine: routes between two points, and the
 * nearest mesh point to a position. Most tests build a mesh from ready-made geometry, run a query
 * with an area mask and check both the returned bool and the result object it fills. A failed
 * query must still overwrite that object, so leftovers of an earlier answer cannot be mistaken for
 * a new one. The last test checks the area names from which masks are made.
 */
#include "platform/nav/NavMeshData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log/Log.h"
#include "platform/nav/NavMesh.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/NavMeshScenes.h"

namespace {

using platform::NavMesh;
using platform::NavMeshHit;
using platform::NavMeshPath;
using platform::NavMeshPathStatus;
using platform::Vector3;
using testing_support::NavMeshScenes;

// Adds up the straight pieces between neighbouring corners. A path with no corner or just one has
// length 0, because the loop starts at the second corner.
float Length(const NavMeshPath& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

// True when some point of the path lies over the wall of FloorWithWall.
bool CrossesWall(const NavMeshPath& path) {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        // Each piece is sampled in hundredths of its length, so on a 10 m piece the samples are 10
        // cm apart, far closer than the wall's 2 m thickness.
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
            const Vector3 at = Vector3::Lerp(path.corners[i - 1], path.corners[i], t);
            // Strict comparisons leave out the wall's outline, so a path that only touches the
            // edge does not count as crossing.
            if (std::fabs(at.x) < 1.0f && std::fabs(at.z) < 6.0f) {
                return true;
            }
        }
    }
    return false;
}

class NavMeshDataTest : public platform::testing::CoreTest {};

TEST_F(NavMeshDataTest, PathGoesAroundAnObstacle) {
    const auto mesh = NavMeshScenes::Build(NavMeshScenes::FloorWithWall());
    ASSERT_NE(mesh, nullptr);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));

    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The start, a turn at each corner of the wall's end and the goal make at least four. Pulled
    // tight round (-1, 6) and (1, 6), the route is 7.2 + 2 + 7.2 = 16.4 m, which is where the
    // length bound below comes from.
    EXPECT_GE(path.corners.size(), 4u);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), {5, 0, 0}), 0.0f, 0.05f);
    EXPECT_FALSE(CrossesWall(path));
    // Round an end of the wall (z = 6 plus the agent radius): never the 10 m straight line.
    EXPECT_GT(Length(path), 16.0f);
}

TEST_F(NavMeshDataTest, AnAreaLeftOutOfTheMaskBlocksTheRouteOverIt) {
    const auto mesh = NavMeshScenes::Build(NavMeshScenes::BanksAndBridge());
    ASSERT_NE(mesh, nullptr);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-7, 0, 0}, {7, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    const int noWater = NavMesh::AllAreas & ~(1 << NavMesh::GetAreaFromName("Water"));
    // A partial path still answers true; only the status tells it from a complete one. The path
    // object is reused, so its earlier status and corners must be replaced.
    ASSERT_TRUE(mesh->CalculatePath({-7, 0, 0}, {7, 0, 0}, noWater, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The partial path stops on the near bank, short of the bridge.
    EXPECT_LT(path.corners.back().x, -1.9f);
}

TEST_F(NavMeshDataTest, AnEndOffTheMeshGivesAnInvalidPath) {
    const auto mesh = NavMeshScenes::Build(NavMeshScenes::BanksAndBridge());
    ASSERT_NE(mesh, nullptr);
    NavMeshPath path;
    EXPECT_FALSE(mesh->CalculatePath({-7, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // No corners are left behind, so a caller that ignores the status has nothing to walk along.
    EXPECT_TRUE(path.corners.empty());
    // Height counts as well: this start is over the near bank but 30 m above it.
    EXPECT_FALSE(mesh->CalculatePath({-7, 30, 0}, {7, 0, 0}, NavMesh::AllAreas, path));
}

TEST_F(NavMeshDataTest, SamplingOffTheMeshFindsTheEdgeOnlyWithinReach) {
    const auto mesh = NavMeshScenes::Build(NavMeshScenes::BanksAndBridge());
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    // The far bank ends at x = 10 (less the agent radius); the point is 5 m beyond.
    EXPECT_FALSE(mesh->SamplePosition({15, 0, 0}, hit, 2.0f, NavMesh::AllAreas));
    // A miss clears the flag and sets the position to infinity, so it cannot pass for a real
    // point.
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(std::isinf(hit.position.x));

    ASSERT_TRUE(mesh->SamplePosition({15, 0, 0}, hit, 10.0f, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 9.7f, 0.2f);
    // The distance runs from the asked point to the found one: about 15 - 9.7 = 5.3 m, which is
    // why a reach of 2 fails and a reach of 10 succeeds.
    EXPECT_NEAR(hit.distance, 15.0f - hit.position.x, 1e-3f);
    // The mask holds the area as a bit, not as its number, so it can be tested against an area
    // mask directly.
    EXPECT_EQ(hit.mask, 1 << NavMeshScenes::kWalkable);
}

TEST_F(NavMeshDataTest, SamplingHonoursTheAreaMaskAndReportsTheArea) {
    const auto mesh = NavMeshScenes::Build(NavMeshScenes::BanksAndBridge());
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({0, 0.5f, 0}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMeshScenes::kWater);
    // The bridge is under the point but is filtered out, and the banks are more than the 1 m reach
    // away.
    EXPECT_FALSE(mesh->SamplePosition({0, 0.5f, 0}, hit, 1.0f, 1 << NavMeshScenes::kWalkable));
}

TEST_F(NavMeshDataTest, NotWalkableCutsAHoleEvenFlushWithAFloor) {
    platform::NavMeshGeometry geometry;
    geometry.AddQuad(platform::Matrix4x4::identity(), {0, 0, 0}, {20, 0, 20}, NavMeshScenes::kWalkable);
    // Lies at the same height as the floor, so the area has to decide, not which surface is on
    // top.
    geometry.AddQuad(platform::Matrix4x4::identity(), {0, 0, 0}, {4, 0, 4}, NavMeshScenes::kNotWalkable);
    const auto mesh = NavMeshScenes::Build(geometry);
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    // The hole reaches 2 m from the centre, so a search of 1.5 m stays inside it, while (5, 0, 5)
    // is well out on the remaining floor.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, hit, 1.5f, NavMesh::AllAreas));
    EXPECT_TRUE(mesh->SamplePosition({5, 0, 5}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshDataTest, ANonPositiveSamplingDistanceIsAnError) {
    const auto mesh = NavMeshScenes::Build(NavMeshScenes::BanksAndBridge());
    ASSERT_NE(mesh, nullptr);
    platform::testing::LogRecorder log;
    NavMeshHit hit;
    // The point is on the near bank, so only the zero distance can be the reason for the failure.
    EXPECT_FALSE(mesh->SamplePosition({-6, 0, 0}, hit, 0.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(NavMeshDataTest, EmptyGeometryBuildsNoMesh) {
    platform::testing::LogRecorder log;
    // Without surfaces the build answers null and logs one warning, so callers have to check the
    // mesh before using it.
    EXPECT_EQ(NavMeshScenes::Build(platform::NavMeshGeometry{}), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1);
}

TEST(NavMeshAreas, NamesGiveTheParkAreaNumbers) {
    const char* names[] = {"Walkable", "NotWalkable", "Jump",      "Water",
                           "River",    "OnlyPlayer",  "OnlyGuest", "Rides"};
    // Each name's place in the list is its expected number. The list needs at least kAreaCount
    // entries, so a new area needs its name added here.
    for (int area = 0; area < NavMesh::kAreaCount; ++area) {
        EXPECT_EQ(NavMesh::GetAreaFromName(names[area]), area) << names[area];
    }
    // Names are matched by exact case, and an unknown or empty one gives -1, which is no area and
    // must not be shifted into a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
}

}  // namespace
