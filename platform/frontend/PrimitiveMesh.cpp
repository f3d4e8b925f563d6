/*
 * Builds triangle lists for six named shapes from two generators: flat quads and a profile turned
 * around the Y axis. Build picks the shape by exact name; for the round ones AddLathe turns each
 * pair of neighbouring profile points into a band of quads. Everything ends in AddQuad, which
 * appends to vertices without an index buffer, so shared corners are stored again for each
 * triangle.
 */
#include "platform/frontend/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int kSegments = 24;
constexpr int kRings = 12;

// `rings` + 1 points on a circle of radius `radius` around (0, centre), from the angle `from` to `to`
// (radians, 0 at the bottom).
void AddArc(std::vector<std::pair<float, float>>& profile, float radius, float centre, float from, float to,
            int rings) {
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = from + (to - from) * static_cast<float>(ring) / static_cast<float>(rings);
        // Angle 0 gives (0, centre - radius), a quarter turn (radius, centre) and a half turn (0,
        // centre + radius), so rising angles list the profile from bottom to top.
        profile.emplace_back(radius * std::sin(angle), centre - radius * std::cos(angle));
    }
}

}  // namespace

std::optional<PrimitiveMesh> PrimitiveMesh::Build(const std::string& name) {
    PrimitiveMesh mesh;
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
    if (name == "Cube") {
        mesh.AddCube();
    } else if (name == "Sphere") {
        std::vector<std::pair<float, float>> profile;
        AddArc(profile, 0.5f, 0.0f, 0.0f, 2.0f * kHalfPi, kRings);
        mesh.AddLathe(profile);
    } else if (name == "Capsule") {
        std::vector<std::pair<float, float>> profile;
        // The lower arc ends at (0.5, -0.5) and the upper one starts at (0.5, 0.5); AddLathe joins
        // these two neighbours into the straight side.
        AddArc(profile, 0.5f, -0.5f, 0.0f, kHalfPi, kRings / 2);
        AddArc(profile, 0.5f, 0.5f, kHalfPi, 2.0f * kHalfPi, kRings / 2);
        mesh.AddLathe(profile);
    } else if (name == "Cylinder") {
        mesh.AddLathe({{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
    } else if (name == "Plane") {
        mesh.AddQuad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, Vector3::up());
    } else if (name == "Quad") {
        mesh.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Vector3::back());
    } else {
        return std::nullopt;
    }
    return mesh;
}

const std::vector<std::string>& PrimitiveMesh::Names() {
    // Each name here needs a branch in Build, as WorldRenderer dereferences Build's result for
    // every one of them without a check.
    static const std::vector<std::string> names = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
    return names;
}

void PrimitiveMesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // The corners must run round the edge in order, since both triangles share the diagonal from a
    // to c.
    for (const Vector3& corner : {a, b, c, a, c, d}) {
        vertices.push_back({corner, normal});
    }
}

void PrimitiveMesh::AddCube() {
    const float h = 0.5f;
    AddQuad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, Vector3::forward());
    AddQuad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, Vector3::back());
    AddQuad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, Vector3::right());
    AddQuad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, Vector3::left());
    AddQuad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, Vector3::up());
    AddQuad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, Vector3::down());
}

void PrimitiveMesh::AddLathe(const std::vector<std::pair<float, float>>& profile) {
    const auto point = [](std::pair<float, float> p, int segment) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
        return Vector3(p.first * std::cos(angle), p.second, p.first * std::sin(angle));
    };
    // Comparing i + 1 with the size keeps an empty profile from wrapping the unsigned count; fewer
    // than two points add nothing. The cylinder's four points make three bands of 24 quads, 432
    // vertices in all.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const Vector3 a = point(profile[i], segment);
            const Vector3 b = point(profile[i], segment + 1);
            const Vector3 c = point(profile[i + 1], segment + 1);
            const Vector3 d = point(profile[i + 1], segment);
            // The diagonals span the face even where a pole or a cap's centre shrinks one edge to a point.
            AddQuad(a, b, c, d, Vector3::Cross(c - a, d - b).normalized());
        }
    }
}

}  // namespace platform
