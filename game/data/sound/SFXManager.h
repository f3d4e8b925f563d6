#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/sound/SFX.h"
#include "game/data/sound/SoundPlayer.h"
#include "platform/audio/AudioClipHandle.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Sound {

// Plays sound effects on pooled sound players: one-shots that give their player back when the clip ends,
// and loops that play until their cancellation source is cancelled.
class SFXManager {
private:
    std::vector<platform::Ref<SoundPlayer>> _activePlayers;
    std::vector<platform::Ref<SoundPlayer>> _loopPlayers;
    bool _isMuted = false;

public:
    // One effect, after `_delayMilisecondTime` ms of real time when that is at least 1; placed in the world
    // at `position`, flat without one.
    platform::Task<void> PlaySFXOneShot(SFX sfx, std::optional<platform::Vector3> position, bool isException,
                                        int _delayMilisecondTime);
    // A looping effect until `source` is cancelled, its parent is destroyed or the park stops for a stage
    // change.
    platform::Task<void> PlaySFXLoop(SFX sfx, platform::CancellationTokenSource source,
                                     platform::Transform* parent);
    // Stores the effects mute and applies it to every effect that plays.
    void SetMute(bool mute);
    // Cancels the source unless it is cancelled already; none is ignored.
    void Cancellation(platform::CancellationTokenSource* source);
    // The effects mute.
    bool IsMuted() const { return _isMuted; }

private:
    // A pooled player, its clip cleared, muted with the effects unless exempt, active.
    platform::Ref<SoundPlayer> GetSoundPlayer(bool isException, unsigned& issue);
    // Releases the clip and gives the player back, unless the pool has handed it to someone else since.
    static void ReturnSoundPlayer(const platform::Ref<SoundPlayer>& player, platform::AudioClipHandle& handle,
                                  unsigned issue);
    // Starts loading the effect's clip.
    static platform::AudioClipHandle LoadAudioClip(const std::string& path);
    // The effect's address.
    static std::string PathOf(SFX sfx);
};

}  // namespace TALMERIX::Sound
