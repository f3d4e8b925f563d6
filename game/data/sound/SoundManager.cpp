/*
 * Forwards calls to the effects and music managers it owns; its only state of its own is the
 * effects mute kept during a popup.
 */
#include "game/data/sound/SoundManager.h"

namespace TALMERIX::Sound {

SoundManager& SoundManager::Instance() {
    static SoundManager instance;
    return instance;
}

platform::Task<void> SoundManager::PlaySFXOneShot(SFX sfx, std::optional<platform::Vector3> position,
                                                  bool isException, int _delayMilisecondTime) {
    return _sfxManager.PlaySFXOneShot(sfx, position, isException, _delayMilisecondTime);
}

platform::Task<void> SoundManager::PlaySFXLoop(SFX sfx, platform::CancellationTokenSource source,
                                               platform::Transform* parent) {
    return _sfxManager.PlaySFXLoop(sfx, std::move(source), parent);
}

void SoundManager::Cancellation(platform::CancellationTokenSource* source) {
    _sfxManager.Cancellation(source);
}

platform::Task<void> SoundManager::PlayBGM(BGM _bgm) {
    return _bgmManager.PlayBGM(_bgm);
}

// The mute is read before it is overwritten: with effects audible, false is kept and UIMuteOff
// restores false; with effects muted, they stay muted afterwards.
void SoundManager::UIMuteOn() {
    isTempMute = IsSFXMute();
    set_IsSFXMute(true);
}

void SoundManager::UIMuteOff() {
    set_IsSFXMute(isTempMute);
    isTempMute = false;
}

}  // namespace TALMERIX::Sound
