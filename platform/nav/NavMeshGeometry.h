#pragma once

#include <vector>

#include "platform/runtime/maths/Matrix4x4.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The world-space triangles a mesh is built from, each with its navigation area (0-7).
class NavMeshGeometry {
private:
    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<int> areas_;

public:
    // Corner coordinates, x y z per vertex.
    const std::vector<float>& vertices() const { return vertices_; }
    // Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    // The navigation area of each triangle.
    const std::vector<int>& areas() const { return areas_; }
    // Number of triangles.
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    // True when nothing was added.
    bool empty() const { return areas_.empty(); }

    // A solid box of `size` around `center`, in the space `toWorld` maps to the world.
    void AddBox(const Matrix4x4& toWorld, Vector3 center, Vector3 size, int area);
    // A flat quad of `size.x` by `size.z` around `center` in that space's horizontal plane, facing up.
    void AddQuad(const Matrix4x4& toWorld, Vector3 center, Vector3 size, int area);

private:
    // Two triangles over a, b, c, d (in order round the face), wound so their normal points along `outward`.
    void AddFace(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, int area);
    int AddVertex(Vector3 point);
};

}  // namespace platform
