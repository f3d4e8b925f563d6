/*
 * Drives one audio source for a single effect at a time. Awake must run first, as the other
 * methods use the source without checking it.
 */
#include "game/data/sound/SoundPlayer.h"

#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Sound {

void SoundPlayer::Awake() {
    source = GetComponent<platform::AudioSource>();
}

void SoundPlayer::Play(platform::AudioClip* clip, std::optional<platform::Vector3> position, bool mute) {
    if (position) {
        transform().set_position(*position);
    }
    // 1 is fully positional sound, 0 plain stereo. A position of (0, 0, 0) still counts as placed,
    // because only its presence is tested.
    source->set_spatialBlend(position ? 1.0f : 0.0f);
    source->set_loop(false);
    source->set_clip(clip);
    source->set_mute(mute);
    source->Play();
}

void SoundPlayer::PlayLoop(platform::AudioClip* clip, platform::Transform* parent) {
    if (parent != nullptr) {
        transform().SetParent(parent);
        transform().set_localPosition(platform::Vector3::zero());
    }
    source->set_spatialBlend(parent != nullptr ? 1.0f : 0.0f);
    source->set_loop(true);
    source->set_clip(clip);
    // The mute is left as Prepare or a later SetMute put it.
    source->Play();
}

void SoundPlayer::Stop() {
    source->Stop();
    source->set_clip(nullptr);
}

void SoundPlayer::SetMute(bool mute) {
    source->set_mute(mute);
}

void SoundPlayer::Prepare(bool mute) {
    source->set_clip(nullptr);
    source->set_mute(mute);
}

}  // namespace TALMERIX::Sound
