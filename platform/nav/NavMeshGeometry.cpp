/*
 * Turns boxes and quads into world-space triangles with an area each. AddBox and AddQuad place
 * their corners through the transform and pass each face to AddFace, which picks the winding and
 * appends two triangles. The vertex, index and area lists grow together, so new shapes should go
 * through AddFace too.
 */
#include "platform/nav/NavMeshGeometry.h"

#include <array>

namespace platform {

namespace {

// The corner of a box at signs (sx, sy, sz) of its half size.
Vector3 Corner(const Matrix4x4& toWorld, Vector3 center, Vector3 half, float sx, float sy, float sz) {
    return toWorld.MultiplyPoint3x4(center + Vector3(sx * half.x, sy * half.y, sz * half.z));
}

}  // namespace

void NavMeshGeometry::AddBox(const Matrix4x4& toWorld, Vector3 center, Vector3 size, int area) {
    const Vector3 half = size * 0.5f;
    std::array<Vector3, 8> c;
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is (+, -, +). The face
    // table below depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        c[i] = Corner(toWorld, center, half, (i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                      (i & 4) ? 1.0f : -1.0f);
    }
    const Vector3 middle = toWorld.MultiplyPoint3x4(center);
    // Each face as four corner indices in order round it; its outward side is away from the middle.
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& face : kFaces) {
        // Measured after the transform, so a mirroring matrix still gives faces that point
        // outwards.
        const Vector3 faceMiddle = (c[face[0]] + c[face[1]] + c[face[2]] + c[face[3]]) * 0.25f;
        AddFace(c[face[0]], c[face[1]], c[face[2]], c[face[3]], faceMiddle - middle, area);
    }
}

void NavMeshGeometry::AddQuad(const Matrix4x4& toWorld, Vector3 center, Vector3 size, int area) {
    // The half height is zero, so `size.y` has no effect.
    const Vector3 half(size.x * 0.5f, 0.0f, size.z * 0.5f);
    // Up is the world's, not the object's, so a quad turned upside down is still wound to face up.
    AddFace(Corner(toWorld, center, half, -1, 0, -1), Corner(toWorld, center, half, 1, 0, -1),
            Corner(toWorld, center, half, 1, 0, 1), Corner(toWorld, center, half, -1, 0, 1), Vector3::up(),
            area);
}

void NavMeshGeometry::AddFace(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, int area) {
    // For a = (-1, 0, -1), b = (1, 0, -1), c = (1, 0, 1) the cross product is (0, -4, 0); against
    // an upward `outward` that is negative, so the order becomes a, c, b.
    const bool flip = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f;
    const int ia = AddVertex(a);
    const int ib = AddVertex(b);
    const int ic = AddVertex(c);
    const int id = AddVertex(d);
    const std::array<int, 6> order =
        flip ? std::array<int, 6>{ia, ic, ib, ia, id, ic} : std::array<int, 6>{ia, ib, ic, ia, ic, id};
    triangles_.insert(triangles_.end(), order.begin(), order.end());
    // One entry per triangle: triangleCount and empty read this list alone.
    areas_.insert(areas_.end(), {area, area});
}

// Corners aren't shared between faces, so a box adds 24 vertices for its 12 triangles.
int NavMeshGeometry::AddVertex(Vector3 point) {
    vertices_.insert(vertices_.end(), {point.x, point.y, point.z});
    return static_cast<int>(vertices_.size() / 3) - 1;
}

}  // namespace platform
