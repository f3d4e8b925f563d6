#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "framework/util/StringExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Util {

// A per-type cache of assets loaded from the engine's resources by exact path. A path that loads nothing
// is not remembered, so a later call tries again; an asset the engine has let go of is loaded afresh.
template <typename T>
class SimpleResourcePool {
    // The assets loaded so far, by path.
    std::map<std::string, platform::Ref<T>> _loadedResourceSet;

public:
    // The asset of type T at `resourcePath`, or nullptr (logged).
    static T* GetResource(const std::string& resourcePath);

private:
    SimpleResourcePool() = default;
    // The one cache of T.
    static SimpleResourcePool& Instance() {
        static SimpleResourcePool pool;
        return pool;
    }
    static T* Load(const std::string& resourcePath) {
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return platform::Resources::Load(resourcePath);
        } else {
            return platform::Resources::LoadAsset<T>(resourcePath);
        }
    }
};

template <typename T>
T* SimpleResourcePool<T>::GetResource(const std::string& resourcePath) {
    platform::Ref<T>& cached = Instance()._loadedResourceSet[resourcePath];
    if (T* asset = cached.Get()) {
        return asset;
    }
    T* loaded = Load(resourcePath);
    if (loaded == nullptr) {
        Instance()._loadedResourceSet.erase(resourcePath);
        platform::Log::Error(
            "[SimpleResourcePool<" + StringExtensions::ShortTypeName(typeid(T)) +
            ">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: " + resourcePath);
        return nullptr;
    }
    cached = loaded;
    return loaded;
}

}  // namespace Orrivane::Util
