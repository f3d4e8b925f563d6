/*
 * Looks up clip lengths by parsing the whole manifest and scanning its entries in order. The first
 * entry with a matching address wins, and failures end as an empty result, not an exception.
 */
#include "platform/audio/AudioClipManifest.h"

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace platform {

std::filesystem::path AudioClipManifest::path() {
    return Paths::assetsPath() / "Audio" / "Clips.json";
}

std::optional<float> AudioClipManifest::LengthOf(const std::string& address) {
    const std::optional<std::string> text = Files::ReadAllText(path());
    if (!text) {
        Log::Error("The audio clip manifest " + path().string() + " cannot be read");
        return std::nullopt;
    }
    // A missing key or wrong type throws here too, not just bad syntax. Entries are checked one by
    // one, so a match ahead of a damaged entry is still returned.
    try {
        const nlohmann::json manifest = nlohmann::json::parse(*text);
        for (const nlohmann::json& clip : manifest.at("clips")) {
            if (clip.at("address").get<std::string>() == address) {
                return clip.at("length").get<float>();
            }
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("The audio clip manifest " + path().string() + " is damaged: " + error.what());
    }
    return std::nullopt;
}

}  // namespace platform
