#pragma once

#include <memory>
#include <vector>

#include "platform/core/objects/Component.h"
#include "platform/render/renderers/Material.h"

namespace platform {

// Something drawn with materials. A slot holds the shared material until code asks for `material` or
// `materials`; from then on the slot holds this renderer's own copy, so that a change shows on this
// renderer only.
class Renderer : public Component {
private:
    bool enabled_ = true;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;

public:
    // Whether the renderer draws.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }

    // This renderer's own copy of the first material (made on first use), or nullptr without materials.
    std::shared_ptr<Material> material();
    // Puts a material in the first slot as this renderer's own.
    void set_material(std::shared_ptr<Material> material);
    // The material of the first slot as it is (an instance once one was made), or nullptr.
    std::shared_ptr<Material> sharedMaterial() const;
    // Puts a shared material in the first slot.
    void set_sharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies of every slot (made on first use).
    std::vector<std::shared_ptr<Material>> materials();
    // Replaces every slot with materials of this renderer's own.
    void set_materials(std::vector<std::shared_ptr<Material>> materials);
    // Every slot as it is.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // Replaces every slot with shared materials.
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Lists "enabled" and "materials" (material records).
    void Serialize(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Material> InstanceAt(std::size_t slot);
    void Assign(std::vector<std::shared_ptr<Material>> materials, bool instanced);
};

}  // namespace platform
