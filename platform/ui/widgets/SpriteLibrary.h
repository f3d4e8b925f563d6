#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/widgets/Sprite.h"

namespace platform {

// Sprites by path, read from the manifest of each folder: Resources/<folder>/sprites.json lists the
// sprites of that folder (see assets/UI.md). The shipped assets do not change while the game runs, so a
// manifest (or its absence) is read once, and again only after the assets folder is set anew
// (Paths::SetAssetsPath); until then the same path answers the same sprite.
class SpriteLibrary {
public:
    // The sprite at "<folder>/<name>", or nullptr when no manifest lists it.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    // Every sprite of a folder and its subfolders, by folder path then manifest order.
    static std::vector<std::shared_ptr<const Sprite>> LoadAll(const std::string& folder);

private:
    using Sprites = std::vector<std::shared_ptr<const Sprite>>;
    // The sprites of one folder's manifest (none when it is missing or damaged).
    static const Sprites& Folder(const std::string& folder);
    static Sprites Read(const std::filesystem::path& file, const std::string& folder);
    static std::shared_ptr<const Sprite> ReadEntry(const nlohmann::json& entry, const std::string& folder,
                                                   const std::string& source);
};

}  // namespace platform
