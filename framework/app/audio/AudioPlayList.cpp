/*
 * Groups started plays by caller key; stopping or pruning empties a key's vector but leaves its
 * map entry.
 */
#include "framework/app/audio/AudioPlayList.h"

namespace Orrivane::Core::Audio {

void AudioPlayList::Add(Key key, const AudioPlayInfo& play) {
    const auto known = _lists.find(key);
    if (known == _lists.end()) {
        _lists[key].push_back(play);
        return;
    }
    known->second.push_back(play);
    // Pruning covers every key's list, including the play just added if it is not playing.
    for (auto& [listKey, plays] : _lists) {
        std::erase_if(plays, [](const AudioPlayInfo& filed) { return !filed.IsPlaying(); });
    }
}

void AudioPlayList::Stop(Key key) {
    const auto known = _lists.find(key);
    if (known == _lists.end()) {
        return;
    }
    for (const AudioPlayInfo& play : known->second) {
        play.Stop();
    }
    known->second.clear();
}

void AudioPlayList::StopAll() {
    for (auto& [key, plays] : _lists) {
        // Stop never erases a key, which keeps this walk over the map valid.
        Stop(key);
    }
}

}  // namespace Orrivane::Core::Audio
