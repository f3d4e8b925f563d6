/*
 * Finds sprites by reading one JSON manifest per folder and caching the result. Load and LoadAll
 * both go through Folder, which calls Read on a cache miss; Read passes each entry to ReadEntry
 * and collects the sprites that come back. A malformed entry is logged and skipped without losing
 * its neighbours. Sprites are shared pointers, so those already handed out outlive a clearing of
 * the cache.
 */
#include "platform/ui/widgets/SpriteLibrary.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace platform {

namespace {

constexpr const char* kManifest = "sprites.json";
constexpr float kDefaultPixelsPerUnit = 100.0f;

// The root folder is the empty string and adds no slash, so a sprite there has the path "Coin",
// which is what Load compares with.
std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// Reads an optional array of exactly `size` numbers into a type indexed by []; an absent key gives
// the fallback.
template <typename T>
T Tuple(const nlohmann::json& entry, const char* key, T fallback, int size) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return fallback;
    }
    if (!found->is_array() || static_cast<int>(found->size()) != size) {
        // Throws the JSON library's own exception type, so the catch in ReadEntry handles a wrong
        // length like any other bad field.
        throw nlohmann::json::type_error::create(
            302, std::string(key) + " needs " + std::to_string(size) + " numbers", &*found);
    }
    T value = fallback;
    for (int i = 0; i < size; ++i) {
        value[i] = (*found)[static_cast<std::size_t>(i)].get<float>();
    }
    return value;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Load(const std::string& path) {
    // "Icons/Coin" is looked up in folder "Icons"; a path without a slash is looked up in the root
    // folder.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    for (const auto& sprite : Folder(folder)) {
        if (sprite->path() == path) {
            return sprite;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const Sprite>> SpriteLibrary::LoadAll(const std::string& folder) {
    const std::filesystem::path root = Paths::resourcesPath();
    // Directory iteration has no specified order; the sorted set makes the result the same on each
    // run.
    std::set<std::string> folders;
    std::error_code error;
    // With the error code overloads a missing or unreadable folder ends the loop instead of
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().filename() == kManifest) {
            // Made relative to the root with forward slashes, so the cache keys match the folders
            // Load cuts from its paths.
            folders.insert(it->path().parent_path().lexically_relative(root).generic_string());
        }
    }
    Sprites all;
    for (const std::string& found : folders) {
        // The root relative to itself is ".", while Folder knows it as the empty string.
        const Sprites& sprites = Folder(found == "." ? std::string() : found);
        all.insert(all.end(), sprites.begin(), sprites.end());
    }
    return all;
}

// The reference stays valid while other folders are added, since a std::map does not move its
// elements, but not after the cache is cleared for a new revision. Copy from it before then, as
// LoadAll does.
const SpriteLibrary::Sprites& SpriteLibrary::Folder(const std::string& folder) {
    static std::map<std::string, Sprites, std::less<>> cache;
    static unsigned cachedRevision = Paths::assetsRevision();
    if (const unsigned revision = Paths::assetsRevision(); revision != cachedRevision) {
        cache.clear();
        cachedRevision = revision;
    }
    const auto found = cache.find(folder);
    if (found != cache.end()) {
        return found->second;
    }
    const std::filesystem::path file = Paths::resourcesPath() / folder / kManifest;
    return cache.emplace(folder, Read(file, folder)).first->second;
}

SpriteLibrary::Sprites SpriteLibrary::Read(const std::filesystem::path& file, const std::string& folder) {
    const std::string source = file.generic_string();
    Sprites sprites;
    // A missing manifest lists nothing; one that cannot be read is logged by the read.
    const std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) {
        return sprites;
    }
    try {
        const nlohmann::json manifest = nlohmann::json::parse(*text);
        for (const nlohmann::json& entry : manifest.at("sprites")) {
            auto sprite = ReadEntry(entry, folder, source);
            // ReadEntry gives null for a skipped entry, so the pointer is tested before its path
            // is compared.
            const bool taken = sprite && std::any_of(sprites.begin(), sprites.end(), [&](const auto& s) {
                                   return s->path() == sprite->path();
                               });
            if (taken) {
                Log::Error("Sprite manifest " + source + " lists " + sprite->name() +
                           " twice; the first is kept");
            } else if (sprite) {
                sprites.push_back(std::move(sprite));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Reached when the text is not JSON or has no "sprites" list; no sprite has been collected
        // by then, so the result is empty.
        Log::Error("Sprite manifest " + source + " cannot be read: " + e.what());
    }
    return sprites;
}

std::shared_ptr<const Sprite> SpriteLibrary::ReadEntry(const nlohmann::json& entry, const std::string& folder,
                                                       const std::string& source) {
    try {
        const std::string name = entry.at("name").get<std::string>();
        // The negative fallback makes a missing size fail the check below, while a size of 0
        // passes.
        const Vector2 size = Tuple(entry, "size", Vector2(-1.0f, -1.0f), 2);
        if (name.empty() || size.x < 0.0f || size.y < 0.0f) {
            Log::Error("Sprite manifest " + source +
                       ": an entry needs a name and a size of two numbers >= 0");
            return nullptr;
        }
        // An absent key gives the default, but a value of the wrong type throws and the whole
        // entry is skipped.
        float pixelsPerUnit = entry.value("pixelsPerUnit", kDefaultPixelsPerUnit);
        if (!(pixelsPerUnit > 0.0f)) {
            Log::Error("Sprite manifest " + source + ": " + name + " has pixelsPerUnit <= 0; using 100");
            pixelsPerUnit = kDefaultPixelsPerUnit;
        }
        const std::string image = entry.value("image", std::string());
        const Vector4 color = Tuple(entry, "color", Vector4(1.0f, 1.0f, 1.0f, 1.0f), 4);
        // An empty image name is kept empty; joining it would give "Icons/" and hide that no file
        // was named.
        return std::make_shared<const Sprite>(
            Join(folder, name), size, pixelsPerUnit, Tuple(entry, "pivot", Vector2(0.5f, 0.5f), 2),
            Tuple(entry, "border", Vector4(), 4), image.empty() ? image : Join(folder, image),
            Color(color.x, color.y, color.z, color.w));
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Sprite manifest " + source + ": bad entry skipped: " + e.what());
        return nullptr;
    }
}

}  // namespace platform
