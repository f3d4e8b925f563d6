/*
 * Tracks the sources that started a clip and counts the starts. The chain is pruned on use rather
 * than when a sound ends, so stale entries may remain between calls.
 */
#include "framework/app/audio/ClipInfo.h"

#include <utility>

#include "platform/core/log/Log.h"

namespace Orrivane::Core::Audio {

// The chain starts as an empty list, which differs from no list: only the latter makes Chain
// refuse a source.
ClipInfo::ClipInfo(std::string path, std::shared_ptr<platform::AudioClip> clip)
    : _path(std::move(path)), _clip(std::move(clip)), _chain(std::in_place) {}

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return _chain && !_chain->empty();
}

void ClipInfo::Chain(platform::AudioSource* source) {
    if (source == nullptr) {
        platform::Log::Warning("[ClipInfo - Chain] AudioSource is null !");
        return;
    }
    if (!_chain) {
        platform::Log::Warning("[ClipInfo - Chain] Linked is null !");
        return;
    }
    UpdateChain();
    _chain->emplace_back(source);
    ++_priority;
}

void ClipInfo::Finalized() {
    if (_clip) {
        // Samples are unloaded while the clip is still held; the reset below drops this entry's
        // share.
        _clip->UnloadAudioData();
    }
    _clip.reset();
    _priority = 0;
    _chain.reset();
}

void ClipInfo::UpdateChain() {
    if (!_chain) {
        return;
    }
    std::erase_if(*_chain, [this](const platform::Ref<platform::AudioSource>& source) {
        return !source || !source->isPlaying() || source->clip() != _clip.get();
    });
}

}  // namespace Orrivane::Core::Audio
