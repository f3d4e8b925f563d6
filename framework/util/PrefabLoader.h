#pragma once

#include <map>
#include <span>
#include <string>
#include <typeindex>

#include "framework/util/StringExtensions.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util {

// Templates by numeric id: each component type is registered with a path format holding "{0}" for the
// id, and the templates loaded through it are kept per type.
class PrefabLoader {
    // Templates loaded so far, per type and id.
    std::map<std::type_index, std::map<int, platform::Ref<platform::Component>>> _resourceSetSet;
    // The path format of each registered type.
    std::map<std::type_index, std::string> _resourcePathSet;

public:
    // The one registry, made on first use.
    static PrefabLoader& Instance();

    // Registers pathFormats[i] for types[i], replacing earlier ones; both present, non-empty and of equal
    // length, else nothing is registered and an error is logged.
    void AddResourcePathes(std::span<const std::type_index> types, std::span<const std::string> pathFormats);
    // The template of type T with `id`, loaded once through T's path format; nullptr (logged) when T has
    // no format or nothing loads.
    template <typename T>
    T* GetPrefab(int id);
    // Forgets the cached templates of T; its path format stays.
    template <typename T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    PrefabLoader() = default;
    // The component of `type` at the path formatted with `id`, or nullptr (logged).
    platform::Component* Load(std::type_index type, const std::string& typeName, int id,
                              platform::Component* (*pick)(platform::GameObject&));
};

template <typename T>
T* PrefabLoader::GetPrefab(int id) {
    std::map<int, platform::Ref<platform::Component>>& loaded = _resourceSetSet[typeid(T)];
    if (const auto found = loaded.find(id); found != loaded.end() && found->second) {
        return static_cast<T*>(found->second.Get());
    }
    platform::Component* prefab =
        Load(typeid(T), StringExtensions::ShortTypeName(typeid(T)), id,
             [](platform::GameObject& object) -> platform::Component* { return object.GetComponent<T>(); });
    if (prefab == nullptr) {
        return nullptr;
    }
    loaded[id] = prefab;
    return static_cast<T*>(prefab);
}

}  // namespace Orrivane::Util
