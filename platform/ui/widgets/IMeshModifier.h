#pragma once

namespace platform {

class VertexHelper;

// A component that changes the mesh of the graphic on its object each time the graphic rebuilds it.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace platform
