/*
 * Holds a material's values in separate colour and float maps keyed by property name. Reading a
 * missing property logs an error and returns a fallback, while the setters add the entry.
 */
#include "platform/render/renderers/Material.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"

namespace platform {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::InstanceOf(const Material& shared) {
    // The copy has its own property maps, so changing the instance leaves the shared material
    // alone; the main texture pointer is copied, so both use the same texture.
    auto instance = std::make_shared<Material>(shared);
    instance->name_ = shared.name_ + " (Instance)";
    return instance;
}

bool Material::HasProperty(std::string_view property) const {
    // The maps are keyed by std::string with the default ordering, which can't look up a
    // string_view directly.
    const std::string key(property);
    return colors_.contains(key) || floats_.contains(key);
}

Color Material::GetColor(const std::string& property) const {
    // Uses find because operator[] would insert a missing property, and can't be called on a const
    // map.
    const auto found = colors_.find(property);
    if (found == colors_.end()) {
        Log::Error("Material '" + name_ + "' has no colour property '" + property + "'");
        return Color::clear();
    }
    return found->second;
}

float Material::GetFloat(const std::string& property) const {
    const auto found = floats_.find(property);
    if (found == floats_.end()) {
        Log::Error("Material '" + name_ + "' has no float property '" + property + "'");
        return 0.0f;
    }
    return found->second;
}

void Material::Serialize(FieldVisitor& visitor) {
    visitor.Field("name", name_);
    visitor.Field("shader", shader_);
    visitor.Field("renderQueue", renderQueue_);
    visitor.Field("colors", colors_);
    visitor.Field("floats", floats_);
}

}  // namespace platform
