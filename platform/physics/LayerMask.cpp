/*
 * Translates between layer names, layer numbers and mask bits over one process-wide table of
 * names. Lookups go through Names, which first brings up the running engine's physics scene so
 * that its settings have reached the table. StoreNames writes the table directly, so the settings
 * loader can use it while that scene is still being made.
 */
#include "platform/physics/LayerMask.h"

#include <vector>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/physics/PhysicsScene.h"

namespace platform {

namespace {

std::array<std::string, LayerMask::kLayerCount>& StoredNames() {
    static std::array<std::string, LayerMask::kLayerCount> names = LayerMask::BuiltInNames();
    return names;
}

// The names to look up: the running engine's physics reads the settings as it is made, so a name asked
// for before any collider exists (a layer-mask field of a scene being read) is the settings' name.
const std::array<std::string, LayerMask::kLayerCount>& Names() {
    if (Engine::HasCurrent()) {
        PhysicsScene::Current();
    }
    return StoredNames();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // When two layers share a name, the lower number wins.
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (Names()[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return BitOf(layer) != 0 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::MaskOf(std::span<const std::string_view> names) {
    std::uint32_t mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("No physics layer is named \"" + std::string(name) +
                       "\"; it adds nothing to the mask");
        }
        // An unknown name is -1, for which BitOf gives 0. With the built-in names, Default and
        // Water make 1 | 16 = 17.
        mask |= BitOf(layer);
    }
    return static_cast<int>(mask);
}

std::uint32_t LayerMask::BitOf(int layer) {
    // The shift is unsigned because layer 31 sets the top bit; as an int, such a mask is negative.
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

void LayerMask::SetNames(const std::array<std::string, kLayerCount>& names) {
    Names();
    StoreNames(names);
}

void LayerMask::StoreNames(const std::array<std::string, kLayerCount>& names) {
    StoredNames() = names;
}

std::array<std::string, LayerMask::kLayerCount> LayerMask::BuiltInNames() {
    // Layers 3 and 6 to 31 stay empty, which marks them as unnamed.
    std::array<std::string, kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

void FieldIO<LayerMask>::Read(const nlohmann::json& json, LayerMask& value, FieldVisitor& /*visitor*/) {
    if (json.is_number_integer()) {
        value.value = json.get<int>();
        return;
    }
    if (!json.is_array()) {
        throw nlohmann::json::type_error::create(302, "expected a number or a list of layer names", &json);
    }
    const auto names = json.get<std::vector<std::string>>();
    // The views point into the strings of names, which must outlive the MaskOf call.
    const std::vector<std::string_view> views(names.begin(), names.end());
    value.value = LayerMask::MaskOf(views);
}

}  // namespace platform
