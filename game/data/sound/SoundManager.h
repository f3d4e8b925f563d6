#pragma once

#include <optional>

#include "game/data/sound/BGM.h"
#include "game/data/sound/BGMManager.h"
#include "game/data/sound/SFX.h"
#include "game/data/sound/SFXManager.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Sound {

// The one way the game plays sound: stage music and sound effects, and their mutes. Made on first use and
// kept for the process. Callers start the sound tasks without awaiting them.
class SoundManager {
private:
    BGMManager _bgmManager;
    SFXManager _sfxManager;
    bool isTempMute = false;

public:
    // The facade.
    static SoundManager& Instance();

    // One effect on a pooled player (see SFXManager::PlaySFXOneShot).
    platform::Task<void> PlaySFXOneShot(SFX sfx, std::optional<platform::Vector3> position = std::nullopt,
                                        bool isException = false, int _delayMilisecondTime = -1);
    // A looping effect until `source` is cancelled (see SFXManager::PlaySFXLoop).
    platform::Task<void> PlaySFXLoop(SFX sfx, platform::CancellationTokenSource source,
                                     platform::Transform* parent = nullptr);
    // Cancels the source unless it is cancelled already; none is ignored.
    void Cancellation(platform::CancellationTokenSource* source);
    // Replaces the music.
    platform::Task<void> PlayBGM(BGM _bgm);
    // The effects mute.
    bool IsSFXMute() const { return _sfxManager.IsMuted(); }
    // Sets the effects mute on every effect that plays.
    void set_IsSFXMute(bool mute) { _sfxManager.SetMute(mute); }
    // The music mute.
    bool IsBGMMute() const { return _bgmManager.IsMuted(); }
    // Sets the music mute on the music source.
    void set_IsBGMMute(bool mute) { _bgmManager.SetMute(mute); }
    // Keeps the effects mute aside and mutes the effects, for a full-screen popup.
    void UIMuteOn();
    // Sets the effects mute back to what UIMuteOn kept.
    void UIMuteOff();
    // Called after rewarded videos and interstitials; the audio needs nothing then.
    void ResetAudios() {}
    // The music source, for those who check what it plays.
    platform::AudioSource& MusicSource() { return _bgmManager.Source(); }
};

}  // namespace TALMERIX::Sound
