#include "platform/nav/NavMeshGeometry.h"

#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"
#include "platform/runtime/maths/Quaternion.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/NavMeshScenes.h"

namespace {

using platform::Matrix4x4;
using platform::NavMesh;
using platform::NavMeshHit;
using platform::Quaternion;
using platform::Vector3;
using testing_support::NavMeshScenes;

class NavMeshGeometryTest : public platform::testing::CoreTest {};

TEST_F(NavMeshGeometryTest, AQuadFollowsItsObjectsPlacementTurnAndScale) {
    platform::NavMeshGeometry geometry;
    // 10 x 2 in its own space, stretched to 20 x 2 and turned a quarter: it runs along the world's z.
    geometry.AddQuad(Matrix4x4::TRS({10, 2, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 1}), Vector3::zero(),
                     {10, 0, 2}, NavMeshScenes::kWalkable);
    const auto mesh = NavMeshScenes::Build(geometry);
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({10, 2, 8}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 2.0f, 0.05f);
    EXPECT_FALSE(mesh->SamplePosition({14, 2, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshGeometryTest, AMirroredBoxStillHasItsTopAsFloor) {
    platform::NavMeshGeometry geometry;
    // Scaled -1 in y: the box spans y = -2 to 0, and its top at 0 is the floor.
    geometry.AddBox(Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), {1, -1, 1}), {0, 1, 0}, {8, 2, 8},
                    NavMeshScenes::kWalkable);
    const auto mesh = NavMeshScenes::Build(geometry);
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition({0, 0.2f, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);
    EXPECT_EQ(geometry.triangleCount(), 12);
}

}  // namespace
