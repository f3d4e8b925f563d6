/*
 * Builds the built-in meshes by name and measures them, so that a change of size, winding into
 * triangles or normal length is noticed. A parameterised test compares each mesh's extent with a
 * table, and a plain test checks which names can be built at all.
 */
#include "platform/frontend/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::PrimitiveMesh;
using platform::Vector3;

// One table row: a mesh name and the opposite corners of the box it must exactly fill.
struct Bounds {
    std::string mesh;
    Vector3 min;
    Vector3 max;
};

class PrimitiveMeshBoundsTest : public testing::TestWithParam<Bounds> {};

TEST_P(PrimitiveMeshBoundsTest, EachPrimitiveHasTheSizeScenesAssume) {
    const std::optional<PrimitiveMesh> mesh = PrimitiveMesh::Build(GetParam().mesh);
    ASSERT_TRUE(mesh.has_value());
    ASSERT_FALSE(mesh->vertices.empty());
    // Vertices are a plain triangle list, three to a triangle.
    EXPECT_EQ(mesh->vertices.size() % 3, 0u);
    // Starting from a real vertex, not from zero, keeps the origin out of the box unless the mesh
    // reaches it.
    Vector3 low = mesh->vertices.front().position;
    Vector3 high = low;
    for (const PrimitiveMesh::Vertex& vertex : mesh->vertices) {
        low = Vector3::Min(low, vertex.position);
        high = Vector3::Max(high, vertex.position);
        EXPECT_NEAR(vertex.normal.magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(low == GetParam().min) << low;
    EXPECT_TRUE(high == GetParam().max) << high;
}

// The last argument names each case after its mesh.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMeshBoundsTest,
                         testing::Values(Bounds{"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Bounds{"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                                         Bounds{"Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                                         Bounds{"Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                                         Bounds{"Plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                                         Bounds{"Quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}),
                         [](const testing::TestParamInfo<Bounds>& info) { return info.param.mesh; });

TEST(PrimitiveMeshTest, AnUnknownNameIsNoPrimitive) {
    EXPECT_FALSE(PrimitiveMesh::Build("Teapot").has_value());
    // Every advertised name must build.
    for (const std::string& name : PrimitiveMesh::Names()) {
        EXPECT_TRUE(PrimitiveMesh::Build(name).has_value()) << name;
    }
}

}  // namespace
