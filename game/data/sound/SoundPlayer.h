#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Sound {

// The pooled emitter one sound effect plays on; the "SoundPlayer" template carries it beside its source.
class SoundPlayer : public platform::Behaviour {
private:
    platform::Ref<platform::AudioSource> source;

public:
    // Finds the object's audio source.
    void Awake() override;
    // Plays the clip once: placed in the world at `position`, flat without one.
    void Play(platform::AudioClip* clip, std::optional<platform::Vector3> position, bool mute);
    // Plays the clip in a loop: under `parent` at its origin and placed in the world, flat without one.
    void PlayLoop(platform::AudioClip* clip, platform::Transform* parent);
    // Stops the sound and clears the clip.
    void Stop();
    // Mutes or unmutes what plays.
    void SetMute(bool mute);
    // The source's clip is cleared and its mute set, ready for the next effect.
    void Prepare(bool mute);
};

}  // namespace TALMERIX::Sound
