/*
 * Reads the layer settings file into the global layer names and one scene's collision matrix.
 * Loading first returns both to their defaults, then takes the names, then the two kinds of rule,
 * which refer to layers by those names. Bad entries are skipped one by one, while a JSON exception
 * undoes whatever was already applied.
 */
#include "platform/physics/PhysicsSettings.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsScene.h"

namespace platform {

namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

// The layer of a name the file uses, among the names it gave, or -1 after reporting it. The file's own
// names answer, not LayerMask's: the physics scene being made reads its settings here.
int LayerNamed(const nlohmann::json& name, const LayerNames& names, const std::string& where) {
    // An empty name is refused before the search, because unnamed layers are held as empty strings
    // and the first of them would match.
    const auto found = name.is_string() && !name.get<std::string>().empty()
                           ? std::find(names.begin(), names.end(), name.get<std::string>())
                           : names.end();
    const int layer = found != names.end() ? static_cast<int>(found - names.begin()) : -1;
    if (layer < 0) {
        Log::Error("Layer settings, " + where + ": " + name.dump() + " is not a layer name; skipped");
    }
    return layer;
}

std::array<std::string, LayerMask::kLayerCount> ReadNames(const nlohmann::json& layers) {
    std::array<std::string, LayerMask::kLayerCount> names;
    if (!layers.is_array()) {
        Log::Error("Layer settings: \"layers\" must be a list of names; using the built-in names");
        return LayerMask::BuiltInNames();
    }
    if (layers.size() > names.size()) {
        Log::Error("Layer settings: there are 32 layers, the file names " + std::to_string(layers.size()) +
                   "; the rest are dropped");
    }
    // The position in the list is the layer number, so a skipped entry keeps its slot and the
    // names after it do not shift.
    for (std::size_t layer = 0; layer < layers.size() && layer < names.size(); ++layer) {
        if (!layers[layer].is_string()) {
            Log::Error("Layer settings: layer " + std::to_string(layer) + " has no text name; left unnamed");
            continue;
        }
        names[layer] = layers[layer].get<std::string>();
    }
    return names;
}

void ApplyOnlyWith(const nlohmann::json& rules, const LayerNames& names, PhysicsScene& scene) {
    for (const auto& [name, partners] : rules.items()) {
        const int layer = LayerNamed(name, names, "collidesOnlyWith");
        if (layer < 0 || !partners.is_array()) {
            continue;
        }
        // Closes the layer to all 32, itself included, then reopens the listed partners; a layer
        // that should meet itself must list itself. The matrix is symmetric, so where two layers
        // both have a rule, the one applied later decides whether they meet.
        for (int other = 0; other < LayerMask::kLayerCount; ++other) {
            scene.IgnoreLayerCollision(layer, other, true);
        }
        for (const nlohmann::json& partner : partners) {
            const int other = LayerNamed(partner, names, "collidesOnlyWith " + name);
            if (other >= 0) {
                scene.IgnoreLayerCollision(layer, other, false);
            }
        }
    }
}

void ApplyIgnored(const nlohmann::json& pairs, const LayerNames& names, PhysicsScene& scene) {
    for (const nlohmann::json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2) {
            Log::Error("Layer settings, ignore: " + pair.dump() + " is not a pair of names; skipped");
            continue;
        }
        const int first = LayerNamed(pair[0], names, "ignore");
        const int second = LayerNamed(pair[1], names, "ignore");
        // Both names are looked up before this test, so a pair with two unknown names gets both
        // reported.
        if (first >= 0 && second >= 0) {
            scene.IgnoreLayerCollision(first, second, true);
        }
    }
}

}  // namespace

bool PhysicsSettings::LoadFromAssets() {
    return Load(Paths::assetsPath() / "Settings" / "Layers.json");
}

bool PhysicsSettings::Load(const std::filesystem::path& path) {
    // On first use, Current() makes the scene, which loads the assets' own settings; this file
    // then replaces them.
    return Load(path, PhysicsScene::Current());
}

bool PhysicsSettings::Load(const std::filesystem::path& path, PhysicsScene& scene) {
    // Nothing of an earlier load survives, and the early return for an unreadable file already
    // leaves the defaults in place.
    LayerMask::StoreNames(LayerMask::BuiltInNames());
    scene.ResetLayerCollisions();
    const std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) {
        Log::Error("No layer settings at " + path.string() + "; using the built-in layer names");
        return false;
    }
    // Covers more than syntax errors: value() also throws when the top level is not an object or a
    // key holds an unconvertible type.
    try {
        const nlohmann::json file = nlohmann::json::parse(*text);
        const LayerNames names = ReadNames(file.value("layers", nlohmann::json::array()));
        LayerMask::StoreNames(names);
        ApplyOnlyWith(file.value("collidesOnlyWith", nlohmann::json::object()), names, scene);
        // Runs after the collidesOnlyWith rules, so an ignored pair stays apart even if one of
        // them had opened it.
        ApplyIgnored(file.value("ignore", nlohmann::json::array()), names, scene);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Layer settings at " + path.string() + " are damaged (" + error.what() +
                   "); using the built-in layer names");
        // The failure may have come after the names were stored or some rules applied, so both are
        // reset again.
        LayerMask::StoreNames(LayerMask::BuiltInNames());
        scene.ResetLayerCollisions();
        return false;
    }
    return true;
}

}  // namespace platform
