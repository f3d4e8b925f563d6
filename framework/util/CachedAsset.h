#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <type_traits>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Util {

// Resources of one type loaded by path once and handed out from the cache afterwards, under an optional
// base folder, with explicit unloading. Main thread only.
template <typename T>
class CachedAsset {
public:
    // Scene things (templates and their components) are not unloaded one by one; other assets are.
    static constexpr bool isUnloadable =
        !(std::is_same_v<T, platform::GameObject> || std::is_base_of_v<platform::Component, T>);

    // The loaded assets by the path the caller gave (not joined with the base).
    std::map<std::string, platform::Ref<T>> assets;
    // The folder put in front of every path when loading; empty for none.
    std::string PathBase;

    CachedAsset() = default;
    explicit CachedAsset(std::string pathBase) : PathBase(std::move(pathBase)) {}

    // Whether `path` is cached.
    bool IsCached(const std::string& path) const { return assets.contains(path); }
    // The asset at `path`, loaded on the first ask; nullptr (logged) for an empty path or a missing asset,
    // which is not cached, so a later ask tries again.
    T* Get(const std::string& path) {
        if (path.empty()) {
            platform::Log::Error("Get : " + path + "가 Empty 입니다.");
            return nullptr;
        }
        if (const auto cached = assets.find(path); cached != assets.end()) {
            return cached->second.Get();
        }
        const std::string loadPath =
            PathBase.empty() ? path : (std::filesystem::path(PathBase) / path).generic_string();
        T* loaded = platform::Resources::Load<T>(loadPath);
        if (loaded == nullptr || !loaded->IsAlive()) {
            platform::Log::Error("Get : " + loadPath + "는 존재하지 않는 Asset 입니다.");
            return nullptr;
        }
        assets.emplace(path, loaded);
        return loaded;
    }
    // Loads `path` into the cache.
    void Caching(const std::string& path) { Get(path); }
    // Loads every path in order.
    void Caching(std::span<const std::string> paths) {
        for (const std::string& path : paths) {
            Get(path);
        }
    }
    // Drops `path` from the cache, unloading the asset when the type allows; whether it was cached.
    bool Remove(const std::string& path) {
        if (path.empty()) {
            platform::Log::Warning("Remove : path가 Empty 입니다.");
            return false;
        }
        const auto cached = assets.find(path);
        if (cached == assets.end()) {
            return false;
        }
        if constexpr (isUnloadable) {
            platform::Resources::UnloadAsset(cached->second.Get());
        }
        assets.erase(cached);
        return true;
    }
    // Empties the cache, unloading each asset when the type allows, then asks the engine to let go of
    // whatever nothing uses any more (not awaited).
    void Clear() {
        if constexpr (isUnloadable) {
            for (const auto& [path, asset] : assets) {
                platform::Resources::UnloadAsset(asset.Get());
            }
        }
        assets.clear();
        platform::Resources::UnloadUnusedAssets();
    }
};

}  // namespace Orrivane::Util
