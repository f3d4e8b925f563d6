#pragma once

#include <string>

#include "platform/core/objects/Component.h"

namespace platform {

// Names the mesh the object's renderer draws: one of the built-in primitives ("Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad") or a mesh asset's name.
class MeshFilter final : public Component {
private:
    std::string mesh_ = "Cube";

public:
    const std::string& mesh() const { return mesh_; }
    void set_mesh(std::string mesh) { mesh_ = std::move(mesh); }

    // Lists "mesh".
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
