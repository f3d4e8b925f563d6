#include "game/data/sound/BGMManager.h"

#include <string>

#include "game/data/vocabulary/KeyStore.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Sound {

platform::Task<void> BGMManager::PlayBGM(BGM bgm) {
    if (_currentHandle.IsValid()) {
        Source().Stop();
        _currentHandle.Release();
    }
    _currentHandle =
        platform::AudioClips::LoadAsync(std::string(KeyStore::BGM_PATH) + platform::Enum<BGM>::Name(bgm) +
                                        std::string(KeyStore::OGG_EXTENSION));
    const platform::AudioClipHandle handle = _currentHandle;
    co_await handle.task();
    // A later call released this load meanwhile: its music is the one to play.
    if (!handle.IsValid()) {
        co_return;
    }
    if (handle.status() != platform::AudioLoadStatus::Succeeded) {
        platform::Log::Error("Failed to load BGM: " + handle.error());
        co_return;
    }
    platform::AudioSource& source = Source();
    source.set_clip(handle.clip());
    source.set_mute(_isMuted);
    source.Play();
}

void BGMManager::SetMute(bool mute) {
    _isMuted = mute;
    Source().set_mute(mute);
}

platform::AudioSource& BGMManager::Source() {
    // Made again when the engine that held the old one has gone (a restart of the loop).
    if (!_bgmSource) {
        platform::GameObject* player = platform::GameObject::Create("BGM Player");
        platform::AudioSource* source = player->AddComponent<platform::AudioSource>();
        source->set_loop(true);
        source->set_volume(KeyStore::BGM_VOLUME);
        platform::Object::DontDestroyOnLoad(player);
        _bgmSource = source;
    }
    return *_bgmSource;
}

}  // namespace TALMERIX::Sound
