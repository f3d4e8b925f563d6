#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Core::Audio {

// One cached clip: how often it was started through the cache, and the sources that still play it.
class ClipInfo {
public:
    std::string _path;
    std::shared_ptr<platform::AudioClip> _clip;
    std::uint32_t _priority = 0;
    // The sources started with the clip, oldest first; none once finalised.
    std::optional<std::vector<platform::Ref<platform::AudioSource>>> _chain;

    ClipInfo(std::string path, std::shared_ptr<platform::AudioClip> clip);

    // True when, after pruning, a source still plays the clip.
    bool HasValidChain();
    // Records that `source` started the clip.
    void Chain(platform::AudioSource* source);
    // Frees the clip's samples and forgets the clip and its sources.
    void Finalized();

private:
    // Drops the sources that are gone, silent, or now play another clip.
    void UpdateChain();
};

}  // namespace Orrivane::Core::Audio
