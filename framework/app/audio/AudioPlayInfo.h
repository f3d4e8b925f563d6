#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Core::Audio {

// One started sound, as the play operations answer it; the empty value has no source.
class AudioPlayInfo {
public:
    platform::Ref<platform::AudioSource> _source;
    // The clip the source held when the play started.
    platform::Ref<platform::AudioClip> _clip;
    // Game time at which the play counts as finished; the largest float for a looping source.
    float _finishAt = 0.0f;

    AudioPlayInfo() = default;
    // The play `source` starts now, after `delay` seconds.
    AudioPlayInfo(platform::AudioSource* source, float delay);

    // True while the source still plays the clip it started with, and the play has not run out.
    bool IsPlaying() const;
    // Stops the source and clears its clip while this play runs; otherwise nothing.
    void Stop() const;
};

}  // namespace Orrivane::Core::Audio
