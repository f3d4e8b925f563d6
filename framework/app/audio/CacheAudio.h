#pragma once

#include <string>
#include <unordered_map>

#include "framework/app/audio/ClipInfo.h"

namespace Orrivane::Core::Audio {

// The clips loaded by resource path. Before a new clip joins a full cache, the least-played clips that no
// source plays are forgotten down to the target.
class CacheAudio {
public:
    std::unordered_map<std::string, ClipInfo> _dict;
    // Entries at which a new clip trims the cache (at least 16).
    int _autoClearCondition;
    // Entries the cache trims to (at least 8).
    int _autoClearTargetCount;

    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    // Loads `path` into the cache, its samples too when asked; false (warned) when there is no such clip.
    bool Cache(const std::string& path, bool preloadData);
    // The entry of `path`, cached now when needed; none when there is no such clip.
    ClipInfo* GetClipInfo(const std::string& path);
    // Forgets entries down to `targetRemaingCount`: the least-played silent ones first, never a playing one.
    void ClearBasedOnPriority(int targetRemaingCount);
    // Finalises every entry and empties the cache.
    void ClearAll();
};

}  // namespace Orrivane::Core::Audio
