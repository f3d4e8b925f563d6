/*
 * Runs one-shots and loops through the same steps: take a player from the pool, list it, load the
 * clip, play, wait, unlist it, release the clip and give the player back. The lists let SetMute
 * reach players whose tasks are suspended. The pool may take a player back during a wait, so each
 * task keeps the issue number it got with the player and hands it in on return.
 */
#include "game/data/sound/SFXManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"

using platform::AudioClipHandle;
using platform::Ref;
using platform::Task;

namespace TALMERIX::Sound {

namespace {

bool Loaded(const AudioClipHandle& handle) {
    return handle.IsValid() && handle.status() == platform::AudioLoadStatus::Succeeded;
}

void Remove(std::vector<Ref<SoundPlayer>>& players, const Ref<SoundPlayer>& player) {
    std::erase(players, player);
}

}  // namespace

Task<void> SFXManager::PlaySFXOneShot(SFX sfx, std::optional<platform::Vector3> position, bool isException,
                                      int _delayMilisecondTime) {
    // The player is taken only after this wait, so a delayed effect holds none meanwhile. 250
    // waits 0.25 s; 0 or the facade's default of -1 starts at once.
    if (_delayMilisecondTime >= 1) {
        co_await platform::Tasks::Delay(static_cast<float>(_delayMilisecondTime) / 1000.0f,
                                        platform::DelayType::Realtime);
    }
    unsigned issue = 0;
    const Ref<SoundPlayer> player = GetSoundPlayer(isException, issue);
    if (!player) {
        co_return;
    }
    _activePlayers.push_back(player);
    AudioClipHandle handle = LoadAudioClip(PathOf(sfx));
    co_await handle.task();
    std::exception_ptr failure;
    // A failed load is only logged; control still reaches the cleanup below, which gives the
    // player back.
    if (!Loaded(handle)) {
        platform::Log::Error("Failed to load SFX.");
    } else {
        try {
            player->Play(handle.clip(), position, _isMuted);
            // Cuts the clip's length to whole milliseconds: 1.2345 s becomes 1.234 s.
            const float length = std::trunc(handle.clip()->length() * 1000.0f) / 1000.0f;
            co_await platform::Tasks::Delay(length, platform::DelayType::Realtime);
        } catch (...) {
            // The exception is held until the player is unlisted and returned, then thrown on to
            // whoever awaits the task.
            failure = std::current_exception();
        }
    }
    Remove(_activePlayers, player);
    ReturnSoundPlayer(player, handle, issue);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<void> SFXManager::PlaySFXLoop(SFX sfx, platform::CancellationTokenSource source,
                                   platform::Transform* parent) {
    unsigned issue = 0;
    const Ref<SoundPlayer> player = GetSoundPlayer(false, issue);
    if (!player) {
        co_return;
    }
    // Listed before the load because PlayLoop sets no mute itself: a mute changed while the clip
    // loads reaches the player through this list.
    _loopPlayers.push_back(player);
    AudioClipHandle handle = LoadAudioClip(PathOf(sfx));
    co_await handle.task();
    if (!Loaded(handle)) {
        platform::Log::Error("Failed to load SFX.");
    } else if (player) {
        // The loop belongs to the scene it was started in: it ends with its owner and when the park stops
        // or the pool takes its copies back, whatever becomes of its source.
        const Ref<platform::Transform> owner(parent);
        const platform::CancellationToken takeBack = ObjectPool::Instance().TakeBackToken();
        player->PlayLoop(handle.clip(), parent);
        // The lambda refers to locals of this coroutine, which stay alive while it is suspended.
        // The owner is tested for destruction, not emptiness, since a loop without a parent has an
        // empty owner from the start.
        co_await platform::Tasks::WaitUntil([&] {
            return source.IsCancellationRequested() || TALMERIX::ExtensionMethods::isCancel ||
                   takeBack.IsCancellationRequested() || owner.IsDestroyed() || !player;
        });
        // A different issue number means the player already serves another effect, which Stop
        // would silence.
        if (player && ObjectPool::Instance().IssueOf(player->gameObject()) == issue) {
            player->Stop();
        }
    }
    Remove(_loopPlayers, player);
    ReturnSoundPlayer(player, handle, issue);
}

void SFXManager::SetMute(bool mute) {
    _isMuted = mute;
    for (const auto* players : {&_activePlayers, &_loopPlayers}) {
        for (const Ref<SoundPlayer>& player : *players) {
            if (player) {
                player->SetMute(mute);
            }
        }
    }
}

void SFXManager::Cancellation(platform::CancellationTokenSource* source) {
    if (source != nullptr && !source->IsCancellationRequested()) {
        source->Cancel();
    }
}

Ref<SoundPlayer> SFXManager::GetSoundPlayer(bool isException, unsigned& issue) {
    ObjectPool& pool = ObjectPool::Instance();
    platform::GameObject* copy = pool.GetObjectFromPool(KeyStore::SOUND_PLAYER);
    SoundPlayer* player = pool.FindComponent<SoundPlayer>(copy);
    if (player == nullptr) {
        return nullptr;
    }
    // Read while the copy is freshly handed out; on the null return above, the caller's number
    // stays as it was.
    issue = pool.IssueOf(*copy);
    player->Prepare(_isMuted && !isException);
    copy->SetActive(true);
    return player;
}

void SFXManager::ReturnSoundPlayer(const Ref<SoundPlayer>& player, AudioClipHandle& handle, unsigned issue) {
    if (handle.IsValid()) {
        handle.Release();
    }
    if (player) {
        ObjectPool::Instance().ReturnIssuedObject(&player->gameObject(), issue);
    }
}

AudioClipHandle SFXManager::LoadAudioClip(const std::string& path) {
    return platform::AudioClips::LoadAsync(path);
}

// SE_Build, for example, gives SFX_PATH, then "SE_Build", then WAV_EXTENSION.
std::string SFXManager::PathOf(SFX sfx) {
    return std::string(KeyStore::SFX_PATH) + platform::Enum<SFX>::Name(sfx) +
           std::string(KeyStore::WAV_EXTENSION);
}

}  // namespace TALMERIX::Sound
