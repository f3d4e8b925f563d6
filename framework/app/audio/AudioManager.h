#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/audio/AudioPlayInfo.h"
#include "framework/app/audio/AudioPlayList.h"
#include "framework/app/audio/CacheAudio.h"
#include "framework/app/audio/PlayOption3D.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"

namespace Orrivane::Core::Audio {

// The framework's sound player: one music source, a round-robin pool of effect sources created up front,
// a cache of clips by resource path, music play lists, sounds grouped by key, optional 3D placement of
// effects, a movable listener and mute switches kept in the preferences. Created on first use; it lives
// for the process.
class AudioManager : public platform::Behaviour {
public:
    static inline platform::Ref<AudioManager> _instance;
    platform::Ref<platform::AudioListener> _listener;
    platform::Ref<platform::AudioSource> _bgm;
    std::vector<platform::Ref<platform::AudioSource>> _sfxPool;
    std::unique_ptr<Audio::CacheAudio> _cachedAudio;
    AudioPlayList _playList;
    platform::RoutineHandle _bgmListRoutine;
    platform::RoutineHandle _listenerRoutine;
    int _lastPlayedIndex = -1;

    static inline const std::string MUTE_BGM_KEY = "IsMuteBGM";
    static inline const std::string MUTE_SFX_KEY = "IsMuteSFX";

    // The manager, created with 64 effect sources and a cache trimmed from 64 to 32 when none exists.
    static AudioManager& Instance();
    // Creates the manager unless one exists.
    static void Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);

    static bool IsMuteBGM();
    static void set_IsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void set_IsMuteSFX(bool mute);
    static bool IsPlayingBGM();

    static bool CacheAudio(const std::string& resourcePath, bool preloadData);
    // Stops everything and finalises every cached clip.
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    // Starts the clip of `resourcePath` as music; a different clip, or `force`, replaces what plays.
    static AudioPlayInfo PlayBGM(const std::string& resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = true, float delay = 0.0f, bool force = false);
    static AudioPlayInfo PlayBGM(platform::AudioClip* clip, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = true, float delay = 0.0f, bool force = false);
    // Plays the tracks one after the other, skipping those that do not load; a looping list starts over.
    static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePaths, float volume = 1.0f,
                                     float pitch = 1.0f, bool loop = true);
    static void StopBGMList();

    // Starts an effect on a free pooled source, filed under `key`; empty when every source is busy.
    static AudioPlayInfo PlaySFX(AudioPlayList::Key key, const std::string& resourcePath, float volume = 1.0f,
                                 float pitch = 1.0f, bool loop = false, float delay = 0.0f,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(const std::string& resourcePath, float volume = 1.0f, float pitch = 1.0f,
                                 bool loop = false, float delay = 0.0f,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(AudioPlayList::Key key, platform::AudioClip* clip, float volume = 1.0f,
                                 float pitch = 1.0f, bool loop = false, float delay = 0.0f,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);

    static void StopAudio_All();
    static void StopAudio_TargetKey(AudioPlayList::Key key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info);

    static void SetListener_Position(const platform::Vector3& worldPosition);
    // Keeps the listener on `target` every frame until either is gone.
    static void SetListener_AutoPositioning(platform::Transform* target);
    static void SetSfxMixer(const std::shared_ptr<platform::AudioMixerGroup>& mixerGroup);

    // The key of plays started without one.
    static AudioPlayList::Key NoKey();

private:
    void Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    platform::AudioSource* GetSource();
    platform::AudioSource* OnPlayBGM_Internal(platform::AudioClip* clip, float volume, float pitch, bool loop,
                                              float delay, bool force);
    platform::AudioSource* OnPlaySFX_Internal(platform::AudioClip* clip, float volume, float pitch, bool loop,
                                              float delay, const PlayOption3D& option3D);
    // Starts the cached clip of `resourcePath` through `start`, chains it and files the play.
    AudioPlayInfo PlayCached(AudioPlayList::Key key, const std::string& resourcePath, float delay,
                             const std::function<platform::AudioSource*(platform::AudioClip*)>& start);
    AudioPlayInfo GeneratePlayInfo(AudioPlayList::Key key, platform::AudioSource* source, float delay);
    platform::Routine CoroutineBGMList(std::vector<std::string> resourcePaths, float volume, float pitch,
                                       bool loop);
    platform::Routine CoroutineListener_AutoPositioning(platform::Ref<platform::Transform> target);
    static void Play(platform::AudioSource& source, float delay);
};

}  // namespace Orrivane::Core::Audio
