/*
 * Plays music and sound effects through one lazily created object that survives scene loads. Music
 * has a single source, driven by one clip or by the list coroutine, while effects share a fixed
 * pool of sources handed out in turn. Paths are resolved through the clip cache, and the source
 * that starts is chained to its cache entry; calls given a clip skip the cache. GeneratePlayInfo
 * files a play record under a key, which StopAudio_All and StopAudio_TargetKey work on. Init must
 * run before anything reaches Instance for its own sizes to count.
 */
#include "framework/app/audio/AudioManager.h"

#include <cstdio>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/PlayerPrefs.h"

namespace Orrivane::Core::Audio {

namespace {

constexpr int kDefaultPoolCount = 64;
constexpr int kDefaultClearCondition = 64;
constexpr int kDefaultClearTarget = 32;
constexpr int kBgmPriority = 200;

// Pads to two digits, so 7 gives SFX_07 and 120 gives SFX_120. Sixteen bytes hold any int: four
// for the prefix, at most eleven for the number and one for the terminator.
std::string PoolName(int index) {
    char name[16];
    std::snprintf(name, sizeof(name), "SFX_%02d", index);
    return name;
}

platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
    platform::GameObject* child = platform::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child;
}

// Play-on-awake is switched off so that a new source stays quiet until Play is called on it.
platform::AudioSource* SilentSource(platform::GameObject& object) {
    auto* source = object.AddComponent<platform::AudioSource>();
    source->set_playOnAwake(false);
    return source;
}

}  // namespace

// The address of a function-local static is non-null and unique in the process, so it can stand
// for "no key" without clashing with the address of any caller's object.
AudioPlayList::Key AudioManager::NoKey() {
    static const char key = 0;
    return &key;
}

AudioManager& AudioManager::Instance() {
    if (!_instance) {
        Init(kDefaultPoolCount, kDefaultClearCondition, kDefaultClearTarget);
    }
    return *_instance;
}

// Does nothing once an instance exists, so the sizes of the first call hold. When Instance gets
// here first, those are 64 sources and the cache limits 64 and 32.
void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    if (_instance) {
        return;
    }
    platform::GameObject* object = platform::GameObject::Create("AudioManager");
    _instance = platform::Ref<AudioManager>(object->AddComponent<AudioManager>());
    _instance->Build(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
    platform::Object::DontDestroyOnLoad(object);
}

void AudioManager::Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    _listener = platform::Ref<platform::AudioListener>(
        Child(gameObject(), "Listener")->AddComponent<platform::AudioListener>());
    // A spatial blend of 0 keeps music two-dimensional, so moving the listener does not change how
    // it sounds.
    _bgm = platform::Ref<platform::AudioSource>(SilentSource(*Child(gameObject(), "BGM")));
    _bgm->set_spatialBlend(0.0f);
    _bgm->set_priority(kBgmPriority);
    platform::GameObject* pool = Child(gameObject(), "SFXPool");
    for (int i = 0; i < sfxPoolingCount; ++i) {
        _sfxPool.emplace_back(SilentSource(*Child(*pool, PoolName(i))));
    }
    _cachedAudio = std::make_unique<Audio::CacheAudio>(autoClearCondition, autoClearTargetCount);
    // With -1, the first search in GetSource starts at index 0.
    _lastPlayedIndex = -1;
    // The stored mute settings are applied here because the setters reach only an instance that
    // already exists; a mute chosen earlier was just saved.
    _bgm->set_mute(IsMuteBGM());
    for (const auto& source : _sfxPool) {
        source->set_mute(IsMuteSFX());
    }
}

bool AudioManager::IsMuteBGM() {
    return platform::PlayerPrefs::GetInt(MUTE_BGM_KEY, 0) == 1;
}

void AudioManager::set_IsMuteBGM(bool mute) {
    platform::PlayerPrefs::SetInt(MUTE_BGM_KEY, mute ? 1 : 0);
    if (_instance && _instance->_bgm) {
        _instance->_bgm->set_mute(mute);
    }
}

bool AudioManager::IsMuteSFX() {
    return platform::PlayerPrefs::GetInt(MUTE_SFX_KEY, 0) == 1;
}

// Saves the choice first and never creates the manager; without an instance the saved value is
// picked up later by Build.
void AudioManager::set_IsMuteSFX(bool mute) {
    platform::PlayerPrefs::SetInt(MUTE_SFX_KEY, mute ? 1 : 0);
    if (!_instance) {
        return;
    }
    for (const auto& source : _instance->_sfxPool) {
        if (source) {
            source->set_mute(mute);
        }
    }
}

bool AudioManager::IsPlayingBGM() {
    return _instance && _instance->_bgm && _instance->_bgm->isPlaying();
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
    return Instance()._cachedAudio->Cache(resourcePath, preloadData);
}

// Playback is stopped before the cache is emptied, so the clips are dropped only after the
// recorded sounds were told to stop.
void AudioManager::ClearAudio_All() {
    StopAudio_All();
    Instance()._cachedAudio->ClearAll();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio->ClearBasedOnPriority(targetRemaingCount);
}

AudioPlayInfo AudioManager::PlayBGM(const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, bool force) {
    AudioManager& manager = Instance();
    // Ends a running list first; otherwise its coroutine would later put its next track on the
    // same source.
    StopBGMList();
    // The lambda may capture by reference because PlayCached calls it before returning and does
    // not keep it.
    return manager.PlayCached(NoKey(), resourcePath, delay, [&](platform::AudioClip* clip) {
        return manager.OnPlayBGM_Internal(clip, volume, pitch, loop, delay, force);
    });
}

AudioPlayInfo AudioManager::PlayCached(
    AudioPlayList::Key key, const std::string& resourcePath, float delay,
    const std::function<platform::AudioSource*(platform::AudioClip*)>& start) {
    ClipInfo* info = _cachedAudio->GetClipInfo(resourcePath);
    if (info == nullptr) {
        return {};
    }
    platform::AudioSource* source = start(info->_clip.get());
    if (source == nullptr) {
        return {};
    }
    // Chained only after a successful start, so a sound that found no free source leaves no link
    // on the cache entry and the caller gets an empty play info.
    info->Chain(source);
    return GeneratePlayInfo(key, source, delay);
}

AudioPlayInfo AudioManager::PlayBGM(platform::AudioClip* clip, float volume, float pitch, bool loop,
                                    float delay, bool force) {
    AudioManager& manager = Instance();
    StopBGMList();
    platform::AudioSource* source = manager.OnPlayBGM_Internal(clip, volume, pitch, loop, delay, force);
    return source != nullptr ? manager.GeneratePlayInfo(NoKey(), source, delay) : AudioPlayInfo();
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePaths, float volume,
                                        float pitch, bool loop) {
    AudioManager& manager = Instance();
    // Replacing the handle without stopping the old routine would leave two lists taking turns on
    // the one music source.
    if (manager._bgmListRoutine.IsRunning()) {
        manager.StopCoroutine(manager._bgmListRoutine);
    }
    manager._bgmListRoutine =
        manager.StartCoroutine(manager.CoroutineBGMList(resourcePaths, volume, pitch, loop));
    return manager.GeneratePlayInfo(NoKey(), manager._bgm.Get(), 0.0f);
}

void AudioManager::StopBGMList() {
    if (!_instance) {
        return;
    }
    // The routine has to end along with the source: it waits for the source to fall silent, so
    // stopping the source alone would make it move on to the next track.
    if (_instance->_bgmListRoutine.IsRunning()) {
        _instance->StopCoroutine(_instance->_bgmListRoutine);
    }
    _instance->_bgmListRoutine = {};
    if (_instance->_bgm) {
        _instance->_bgm->Stop();
    }
}

AudioPlayInfo AudioManager::PlaySFX(AudioPlayList::Key key, const std::string& resourcePath, float volume,
                                    float pitch, bool loop, float delay, const PlayOption3D& option3D) {
    AudioManager& manager = Instance();
    return manager.PlayCached(key, resourcePath, delay, [&](platform::AudioClip* clip) {
        return manager.OnPlaySFX_Internal(clip, volume, pitch, loop, delay, option3D);
    });
}

AudioPlayInfo AudioManager::PlaySFX(const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    return PlaySFX(NoKey(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioPlayList::Key key, platform::AudioClip* clip, float volume,
                                    float pitch, bool loop, float delay, const PlayOption3D& option3D) {
    AudioManager& manager = Instance();
    platform::AudioSource* source = manager.OnPlaySFX_Internal(clip, volume, pitch, loop, delay, option3D);
    return source != nullptr ? manager.GeneratePlayInfo(key, source, delay) : AudioPlayInfo();
}

void AudioManager::StopAudio_All() {
    Instance()._playList.StopAll();
}

// A null key is ignored instead of being mapped to NoKey as in GeneratePlayInfo, so it does not
// stop the sounds that were started without a key.
void AudioManager::StopAudio_TargetKey(AudioPlayList::Key key) {
    if (key != nullptr) {
        Instance()._playList.Stop(key);
    }
}

void AudioManager::StopAudio_PlayInfo(const AudioPlayInfo& info) {
    info.Stop();
}

// The position lasts only while no auto-positioning runs, since that routine sets it again each
// frame.
void AudioManager::SetListener_Position(const platform::Vector3& worldPosition) {
    AudioManager& manager = Instance();
    if (manager._listener) {
        manager._listener->transform().set_position(worldPosition);
    }
}

// One follower at a time: the previous routine is stopped before the new one starts. A null target
// therefore ends the following, as the new routine logs a warning and finishes.
void AudioManager::SetListener_AutoPositioning(platform::Transform* target) {
    AudioManager& manager = Instance();
    if (manager._listenerRoutine.IsRunning()) {
        manager.StopCoroutine(manager._listenerRoutine);
    }
    manager._listenerRoutine = manager.StartCoroutine(
        manager.CoroutineListener_AutoPositioning(platform::Ref<platform::Transform>(target)));
}

// Needs an earlier Init, as it does not create the manager. It reaches the effect pool only; music
// keeps its own output.
void AudioManager::SetSfxMixer(const std::shared_ptr<platform::AudioMixerGroup>& mixerGroup) {
    if (!_instance) {
        platform::Log::Warning("[AudioManager - SetSfxMixer] _instance is null !");
        return;
    }
    for (const auto& source : _instance->_sfxPool) {
        if (source) {
            source->set_outputAudioMixerGroup(mixerGroup);
        }
    }
}

// Searches round-robin from the source after the last one used. With 64 sources and 5 used last,
// it tries 6 to 63 and then 0 to 5; after 63 it starts at 0. A playing source is never taken over:
// when all are busy the answer is null and the new sound is dropped. An empty pool skips the loop,
// so the modulo never divides by zero.
platform::AudioSource* AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    const int start = _lastPlayedIndex + 1 < count && _lastPlayedIndex + 1 >= 0 ? _lastPlayedIndex + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        platform::AudioSource* source = _sfxPool[static_cast<std::size_t>(index)].Get();
        if (source != nullptr && !source->isPlaying()) {
            _lastPlayedIndex = index;
            return source;
        }
    }
    platform::Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

platform::AudioSource* AudioManager::OnPlayBGM_Internal(platform::AudioClip* clip, float volume, float pitch,
                                                        bool loop, float delay, bool force) {
    if (clip == nullptr || !_bgm) {
        return nullptr;
    }
    platform::AudioSource& source = *_bgm;
    source.set_volume(volume);
    source.set_pitch(pitch);
    source.set_loop(loop);
    if (source.isPlaying()) {
        if (source.clip() == clip && !force) {
            return nullptr;
        }
        source.Stop();
    }
    source.set_clip(clip);
    Play(source, delay);
    return &source;
}

platform::AudioSource* AudioManager::OnPlaySFX_Internal(platform::AudioClip* clip, float volume, float pitch,
                                                        bool loop, float delay,
                                                        const PlayOption3D& option3D) {
    // Checked before GetSource so that a missing clip does not move the round-robin position.
    if (clip == nullptr) {
        return nullptr;
    }
    platform::AudioSource* source = GetSource();
    if (source == nullptr) {
        return nullptr;
    }
    // Each setting is written again because a pooled source still carries those of its previous
    // sound. An empty 3D option is replaced by the default one, which also overwrites what an
    // earlier sound left.
    source->set_clip(clip);
    source->set_volume(volume);
    source->set_pitch(pitch);
    source->set_loop(loop);
    (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    Play(*source, delay);
    return source;
}

void AudioManager::Play(platform::AudioSource& source, float delay) {
    if (delay > 0.0f) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
}

AudioPlayInfo AudioManager::GeneratePlayInfo(AudioPlayList::Key key, platform::AudioSource* source,
                                             float delay) {
    AudioPlayInfo play(source, delay);
    _playList.Add(key != nullptr ? key : NoKey(), play);
    return play;
}

// The paths are taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
platform::Routine AudioManager::CoroutineBGMList(std::vector<std::string> resourcePaths, float volume,
                                                 float pitch, bool loop) {
    std::vector<ClipInfo*> tracks;
    // Empty paths and those the cache cannot resolve are left out, so the list may be shorter than
    // the one given; with nothing left the routine ends at once.
    for (const std::string& path : resourcePaths) {
        if (!path.empty()) {
            if (ClipInfo* info = _cachedAudio->GetClipInfo(path)) {
                tracks.push_back(info);
            }
        }
    }
    std::size_t index = 0;
    std::size_t misses = 0;
    while (index < tracks.size()) {
        ClipInfo* track = tracks[index];
        // Each track plays unlooped so that the source falls silent at its end and the list can
        // advance; looping is done through the index. Forcing lets the same clip follow itself, as
        // in a looping list of one.
        platform::AudioSource* source =
            OnPlayBGM_Internal(track->_clip.get(), volume, pitch, false, 0.0f, true);
        ++index;
        if (loop && index >= tracks.size()) {
            index = 0;
            misses = 0;
        }
        if (source != nullptr) {
            track->Chain(source);
            // The wait also ends when the music source is gone. The extra frame after it makes at
            // least one frame pass between two tracks.
            co_await platform::WaitWhile([this] { return _bgm && _bgm->isPlaying(); });
            co_await platform::NextFrame{};
        } else if (++misses >= tracks.size()) {
            break;
        }
    }
}

platform::Routine AudioManager::CoroutineListener_AutoPositioning(platform::Ref<platform::Transform> target) {
    if (!_listener) {
        platform::Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
        co_return;
    }
    if (!target) {
        platform::Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
        co_return;
    }
    // Both references are tested again every frame, so the routine ends by itself once the target
    // or the listener is gone.
    while (target && _listener) {
        _listener->transform().set_position(target->position());
        co_await platform::NextFrame{};
    }
}

}  // namespace Orrivane::Core::Audio
