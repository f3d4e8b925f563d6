#pragma once

#include <filesystem>

namespace platform {

class PhysicsScene;

// Reads the layer names and the collision matrix from a settings file (assets/Settings/Layers.json):
//
//   {"layers": ["Default", "TransparentFX", ...],           up to 32 names by layer number, "" unnamed
//    "collidesOnlyWith": {"PlayerTrigger": ["Player"]},    a layer that meets the listed layers alone
//    "ignore": [["Item", "Door"]]}                         pairs of layers that pass through each other
//
// A missing or damaged file is reported and leaves the built-in names and a full matrix; a bad entry is
// reported and skipped.
class PhysicsSettings {
public:
    // Loads assets/Settings/Layers.json of the current assets folder into the running engine's physics.
    static bool LoadFromAssets();
    // Loads one settings file into the running engine's physics; false when it could not be read at all.
    static bool Load(const std::filesystem::path& path);
    // Loads one settings file: the layer names, and the matrix of `scene`.
    static bool Load(const std::filesystem::path& path, PhysicsScene& scene);
};

}  // namespace platform
