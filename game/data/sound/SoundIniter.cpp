/*
 * Carries the two saved mute preferences into SoundManager, whose setters keep them for later
 * sounds and apply them to current ones.
 */
#include "game/data/sound/SoundIniter.h"

#include "game/data/sound/SoundManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/storage/PlayerPrefs.h"

void SoundIniter::Start() {
    auto& sound = TALMERIX::Sound::SoundManager::Instance();
    sound.set_IsSFXMute(platform::PlayerPrefs::GetInt(KeyStore::SFX_MUTE) != 0);
    sound.set_IsBGMMute(platform::PlayerPrefs::GetInt(KeyStore::BGM_MUTE) != 0);
}
