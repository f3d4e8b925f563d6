#pragma once

#include <map>
#include <vector>

#include "framework/app/audio/AudioPlayInfo.h"

namespace Orrivane::Core::Audio {

// The started sounds by the key their caller gave, oldest first, so that a key's sounds can be stopped
// together. A list is pruned of finished plays whenever a play joins a key that already has one.
class AudioPlayList {
public:
    // Any address the caller names its sounds by.
    using Key = const void*;

    std::map<Key, std::vector<AudioPlayInfo>> _lists;

    // Files `play` under `key`.
    void Add(Key key, const AudioPlayInfo& play);
    // Stops every play of `key` and empties its list; the key stays.
    void Stop(Key key);
    // Stops every play of every key.
    void StopAll();
};

}  // namespace Orrivane::Core::Audio
