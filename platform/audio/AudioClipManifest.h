#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The list of clips the application ships, assets/Audio/Clips.json (described in assets/Audio.md). It
// is read at each lookup, so that a changed file shows at the next load.
class AudioClipManifest {
public:
    // Where the manifest lives.
    static std::filesystem::path path();
    // The length in seconds of the clip at `address`, or nothing when the manifest has no such clip (a
    // missing or damaged manifest is logged and holds none).
    static std::optional<float> LengthOf(const std::string& address);
};

}  // namespace platform
