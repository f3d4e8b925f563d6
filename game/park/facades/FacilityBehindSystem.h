#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Facility;
}

namespace TALMERIX {

class FacilityBehindSubSystem;

// Marks a facility as something the camera looks through: it collects the parts of the facility's current
// model that may fade, and sizes the facility's volume by level.
class FacilityBehindSystem : public platform::Behaviour {
public:
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;

    // The parts of the current model that may fade.
    std::vector<platform::Ref<platform::MeshRenderer>> meshes;
    // The facility, set by `Init`.
    platform::Ref<Facility> facility;
    // The shaders whose materials may fade.
    std::array<std::string, 3> shaderName{"HybridToon/Outline", "HybridToon/Lit", "StylizedToon/Lit"};
    // Collect the parts when the facility starts.
    bool cameraMove = false;
    // The size of the volume for each facility level; may be empty.
    std::vector<platform::Vector3> levelColSizes;
    // Further colliders that count as the facility.
    std::vector<platform::Ref<FacilityBehindSubSystem>> subSystems;
    // The component's own box collider, made a trigger by `Init`.
    platform::Ref<platform::BoxCollider> col;

    // The render queue of the materials that may fade: the transparent one.
    static constexpr int kTransparentQueue = 3000;

    // From the facility's creation.
    void Init(Facility& owner);
    // Collects the parts of a facility whose pads are under way.
    void Start() override;
    // Sizes the volume for the facility's level; a level without a size keeps it.
    void ColSizeUp();
    // Collects the parts of the current model again.
    void OnClear();
    // The facility's current model; none while it is locked or it has no such child.
    platform::Transform* CurrentModel() const;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void Collect(const platform::Transform& parent);
    bool Fades(const platform::MeshRenderer& renderer) const;
};

}  // namespace TALMERIX
