/*
 * Keeps a renderer's material slots as two parallel lists: the material pointers, and a flag per
 * slot telling whether that material is already the renderer's own. The non-const getters go
 * through InstanceAt, which swaps a shared material for a copy on first use, while the shared
 * getters hand out the slot as it stands. Setters replace pointer and flag together.
 */
#include "platform/render/renderers/Renderer.h"

#include "platform/core/objects/FieldIO.h"

namespace platform {

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : InstanceAt(0);
}

void Renderer::set_material(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        Assign({std::move(material)}, true);
        return;
    }
    // The flag is set without copying: the caller's object itself becomes the renderer's own, and
    // a later material() returns that same object.
    materials_[0] = std::move(material);
    instanced_[0] = true;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        Assign({std::move(material)}, false);
        return;
    }
    materials_[0] = std::move(material);
    instanced_[0] = false;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> own;
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
        own.push_back(InstanceAt(slot));
    }
    return own;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    Assign(std::move(materials), true);
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    Assign(std::move(materials), false);
}

void Renderer::Serialize(FieldVisitor& visitor) {
    visitor.Field("enabled", enabled_);
    // Materials travel as values, not pointers. An empty slot is written as a default Material, so
    // it comes back as a material rather than as nullptr.
    std::vector<Material> records;
    for (const auto& material : materials_) {
        records.push_back(material ? *material : Material());
    }
    visitor.Field("materials", records);
    // Writing ends here, so saving leaves the slots and their flags untouched.
    if (!visitor.reading()) {
        return;
    }
    std::vector<std::shared_ptr<Material>> read;
    for (Material& record : records) {
        read.push_back(std::make_shared<Material>(std::move(record)));
    }
    // The materials just read are marked shared, so the first material() call still makes a copy.
    Assign(std::move(read), false);
}

// Needs a slot below materials_.size(). An empty slot stays nullptr but is flagged as well; a
// second call returns the copy made by the first.
std::shared_ptr<Material> Renderer::InstanceAt(std::size_t slot) {
    if (!instanced_[slot] && materials_[slot]) {
        materials_[slot] = Material::InstanceOf(*materials_[slot]);
    }
    instanced_[slot] = true;
    return materials_[slot];
}

void Renderer::Assign(std::vector<std::shared_ptr<Material>> materials, bool instanced) {
    materials_ = std::move(materials);
    // Resizing the flags along with the slots keeps both lists the same length, which InstanceAt
    // relies on when indexing.
    instanced_.assign(materials_.size(), instanced);
}

}  // namespace platform
