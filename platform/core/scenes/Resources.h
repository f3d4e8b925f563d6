#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/ScriptableObject.h"
#include "platform/core/scenes/AsyncOperation.h"

namespace platform {

// Assets under assets/Resources by path without extension, as the engine's resource loading:
// templates ("Pools/Obj/Coin" -> Pools/Obj/Coin.json holding {"object": <entry>}), texts
// (.txt, .json, .csv, .bytes, .yaml) and settings assets ({"type": "<full name>", "fields": {...}}).
// Loaded assets are kept for the process and shared. Template files may be read ahead of their load on
// worker threads (PrepareTemplates), so that the load only builds them.
class Resources {
public:
    // The template at `path`, or nullptr when there is none (a damaged file is logged).
    static GameObject* Load(const std::string& path);
    // Every template under a folder and its subfolders, by path order.
    static std::vector<GameObject*> LoadAll(const std::string& folder);
    // The paths of the templates LoadAll(folder) loads, in its order, without loading them.
    static std::vector<std::string> TemplatePaths(const std::string& folder);
    // Starts reading and parsing the template files at `paths` on worker threads, several files at once, for
    // loads of them asked later: such a load builds the file as it stood when read, waiting for the reading
    // when it is not done, and a damaged file is logged at its load as one read there. Templates loaded or
    // being read already are left out. No thread to be had: logged as a warning, and read at the load.
    static void PrepareTemplates(std::span<const std::string> paths);
    // Whether a load of the template at `path` goes on without waiting for a worker: loaded already, read
    // ahead, or not being read ahead (read at the load).
    static bool IsTemplateReady(const std::string& path);
    // The text of a text asset, or nothing.
    static std::optional<std::string> LoadText(const std::string& path);
    // The settings asset at `path` as T, or nullptr (missing, damaged or of another type).
    template <typename T>
    static T* LoadAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadSettings(path));
    }
    // The asset at `path` as T: a template (T = GameObject), a settings asset, or the component T on a
    // template's root; nullptr when there is none of that type.
    template <typename T>
    static T* Load(const std::string& path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return Load(path);
        } else if constexpr (std::is_base_of_v<ScriptableObject, T>) {
            return LoadAsset<T>(path);
        } else {
            static_assert(std::is_base_of_v<Component, T>,
                          "Resources load templates, components or settings");
            GameObject* loaded = Load(path);
            return loaded != nullptr ? loaded->GetComponent<T>() : nullptr;
        }
    }
    // Frees one loaded settings asset: handles to it test false, and the next load reads its file again.
    // Templates and their components belong to the world and are not unloaded one by one (logged).
    static void UnloadAsset(Object* asset);
    // Forgets the templates that were destroyed since they were loaded, so that a later load builds them
    // afresh. Done at once; the operation is complete when it returns.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Forgets every loaded asset and every template read ahead, once the files being read are done (engine
    // shutdown; the world frees the templates).
    static void UnloadAll();

private:
    static ScriptableObject* LoadSettings(const std::string& path);
    static GameObject* LoadTemplate(const std::string& path);
};

}  // namespace platform
