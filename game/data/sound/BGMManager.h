#pragma once

#include "game/data/sound/BGM.h"
#include "platform/audio/AudioClipHandle.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Sound {

// Plays the stage music on one looping source that survives scene loads; one music clip is held at a time.
class BGMManager {
private:
    platform::Ref<platform::AudioSource> _bgmSource;
    platform::AudioClipHandle _currentHandle;
    bool _isMuted = false;

public:
    // Replaces the music with `bgm`, from its beginning.
    platform::Task<void> PlayBGM(BGM bgm);
    // Stores the music mute and applies it to the source.
    void SetMute(bool mute);
    // The music mute.
    bool IsMuted() const { return _isMuted; }
    // The music source, made on first use ("BGM Player").
    platform::AudioSource& Source();
};

}  // namespace TALMERIX::Sound
