#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The triangles of a built-in mesh, in the sizes the scenes assume: a unit cube, a sphere one unit across,
// a capsule and a cylinder two units tall and one across, a ten-unit plane facing up and a unit quad
// facing back along -Z. Three vertices make each triangle.
class PrimitiveMesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };

    std::vector<Vertex> vertices;

    // The mesh of that name, or nothing for a name that is no built-in primitive.
    static std::optional<PrimitiveMesh> Build(const std::string& name);
    // Every built-in primitive's name.
    static const std::vector<std::string>& Names();

private:
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal);
    void AddCube();
    // A surface of revolution around Y: `profile` gives (radius, height) pairs from bottom to top.
    void AddLathe(const std::vector<std::pair<float, float>>& profile);
};

}  // namespace platform
