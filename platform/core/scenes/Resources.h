#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/objects/ScriptableObject.h"

namespace platform {

class GameObject;

// Assets under assets/Resources by path without extension, as the engine's resource loading:
// templates ("Pools/Obj/Coin" -> Pools/Obj/Coin.json holding {"object": <entry>}), texts
// (.txt, .json, .csv, .bytes, .yaml) and settings assets ({"type": "<full name>", "fields": {...}}).
// Loaded assets are kept for the process and shared.
class Resources {
public:
    // The template at `path`, or nullptr when there is none (a damaged file is logged).
    static GameObject* Load(const std::string& path);
    // Every template under a folder and its subfolders, by path order.
    static std::vector<GameObject*> LoadAll(const std::string& folder);
    // The text of a text asset, or nothing.
    static std::optional<std::string> LoadText(const std::string& path);
    // The settings asset at `path` as T, or nullptr (missing, damaged or of another type).
    template <typename T>
    static T* LoadAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadSettings(path));
    }
    // Forgets every loaded asset (engine shutdown; the world frees the templates).
    static void UnloadAll();

private:
    static ScriptableObject* LoadSettings(const std::string& path);
    static GameObject* LoadTemplate(const std::string& path);
};

}  // namespace platform
