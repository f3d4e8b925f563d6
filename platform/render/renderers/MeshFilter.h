#pragma once

#include <string>

#include "platform/core/objects/Component.h"

namespace platform {

// Which mesh an object's renderer draws, by the mesh's name; headless runs keep only the name.
class MeshFilter final : public Component {
private:
    std::string mesh_;

public:
    // The mesh's name; empty for none.
    const std::string& mesh() const { return mesh_; }
    void set_mesh(std::string mesh) { mesh_ = std::move(mesh); }

    // mesh.
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
