/*
 * Registers the audio components under the names by which data refers to them.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/TypeRegistry.h"

namespace platform {

void AudioTypes::Register() {
    // Only the methods listed here are registered by name; others, such as PlayOneShot, can be
    // called from code alone.
    TypeRegistry::Register<AudioSource>("platform.AudioSource")
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("PlayDelayed", &AudioSource::PlayDelayed);
    TypeRegistry::Register<AudioListener>("platform.AudioListener");
}

}  // namespace platform
