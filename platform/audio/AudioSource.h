#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace platform {

// A sound emitter on a game object. Headless runs play silently but keep time on the engine's real
// clock, as a device's audio does (the time scale does not slow it): a clip ends after its length
// divided by the pitch, a looping one plays until stopped. The clip is set in code, not read from
// files: clips come from asynchronous loads.
class AudioSource : public Behaviour {
private:
    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;
    int priority_ = 128;
    float dopplerLevel_ = 1.0f;
    float spread_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup_;
    // The clip set as `clip`, while it plays, is paused or waits for a delayed start.
    std::optional<AudioVoice> voice_;
    // Clips started with PlayOneShot; finished ones are dropped at the next one.
    std::vector<AudioVoice> oneShots_;
    bool paused_ = false;
    // Where the next Play starts, set through `time` while nothing plays.
    double startPosition_ = 0.0;

public:
    // The clip Play starts; setting another one stops it.
    AudioClip* clip() const { return clip_.Get(); }
    // Sets the clip; a different one stops what `clip` was playing.
    void set_clip(AudioClip* clip);
    // Loudness from 0 to 1.
    float volume() const { return volume_; }
    // Sets the loudness, clamped to 0..1.
    void set_volume(float volume);
    // Speed factor from 0 to 3: a clip at pitch 2 ends in half its length.
    float pitch() const { return pitch_; }
    // Sets the speed factor, clamped to 0..3; what has played so far stays played.
    void set_pitch(float pitch);
    // Whether `clip` starts over at its end (one-shots never loop).
    bool loop() const { return loop_; }
    // Turns looping on or off; turned off, the clip ends its current lap.
    void set_loop(bool loop);
    // Silences the source without stopping it: time goes on.
    bool mute() const { return mute_; }
    // Mutes or unmutes.
    void set_mute(bool mute) { mute_ = mute; }
    // 0 plays flat (2D), 1 fully placed in the world (3D).
    float spatialBlend() const { return spatialBlend_; }
    // Sets the blend, clamped to 0..1.
    void set_spatialBlend(float blend);
    // Whether enabling the source plays its clip.
    bool playOnAwake() const { return playOnAwake_; }
    // Sets whether enabling plays the clip.
    void set_playOnAwake(bool play) { playOnAwake_ = play; }
    // 0 (most important) to 256: a device short of voices silences the least important sources first.
    int priority() const { return priority_; }
    // Sets the priority, clamped to 0..256.
    void set_priority(int priority);
    // How strongly movement bends the pitch of a placed source, 0 to 5.
    float dopplerLevel() const { return dopplerLevel_; }
    // Sets the Doppler level, clamped to 0..5.
    void set_dopplerLevel(float level);
    // The angle, 0 to 360 degrees, over which a placed source spreads its sound.
    float spread() const { return spread_; }
    // Sets the spread, clamped to 0..360.
    void set_spread(float degrees);
    // How a placed source fades with distance.
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void set_rolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    // The distance within which a placed source is heard at full loudness.
    float minDistance() const { return minDistance_; }
    // Sets the distance, at least 0.
    void set_minDistance(float distance);
    // The distance beyond which a placed source fades no further.
    float maxDistance() const { return maxDistance_; }
    // Sets the distance, at least the minimum distance.
    void set_maxDistance(float distance);
    // The mixer group the source sends to; none sends to the master mix.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputAudioMixerGroup_; }
    void set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        outputAudioMixerGroup_ = std::move(group);
    }

    // Plays `clip` from the start (or from where `time` put it); resumes it when paused.
    void Play();
    // Plays `clip` after `delay` seconds of real time; the source counts as playing meanwhile.
    void PlayDelayed(float delay);
    // Plays `clip` once over whatever plays, without changing `clip`; the scale is heard on devices only.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops everything the source plays and rewinds.
    void Stop();
    // Holds everything the source plays where it is.
    void Pause();
    // Goes on from where Pause held it.
    void UnPause();
    // True while a clip plays or waits for its delayed start, and the source is not paused.
    bool isPlaying() const;
    // Seconds into `clip` at the current moment; 0 when it does not play.
    float time() const;
    // Moves the playing clip to `seconds`, or sets where the next Play starts.
    void set_time(float seconds);

    // Enabling plays the clip when playOnAwake is set.
    void OnEnable() override;
    // Disabling stops the source, as on a device.
    void OnDisable() override;
    // Reads and writes the settings a scene or template gives.
    void Serialize(FieldVisitor& visitor) override;

private:
    // The clock the voices keep time by: real seconds, virtual in headless runs.
    static double Now();
    // Warns and answers false when the source is disabled or its object inactive.
    bool Playable() const;
    void StartVoice(double startClock);
    // Runs `step` on every voice, the clip's and the one-shots.
    template <typename F>
    void ForEachVoice(F step) {
        if (voice_) {
            step(*voice_);
        }
        for (AudioVoice& voice : oneShots_) {
            step(voice);
        }
    }
    // Drops the one-shots that have ended.
    void DropFinished();
};

}  // namespace platform
