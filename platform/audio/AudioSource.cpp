/*
 * Plays sounds by keeping time, with one voice for the set clip and a list of one-shot voices.
 * Nothing is updated per frame: whether a voice has finished, and where it stands, is worked out
 * from the clock and the current pitch when asked. Changes to pitch, looping or pause must
 * therefore reach the running voices at the moment they happen. Starting a clip goes through
 * StartVoice, which uses up the stored start position.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace platform {

namespace {

constexpr float kMaxPitch = 3.0f;
constexpr int kLeastPriority = 256;
constexpr float kMaxDopplerLevel = 5.0f;
constexpr float kFullSpread = 360.0f;

}  // namespace

double AudioSource::Now() {
    return Time::realtimeSinceStartupAsDouble();
}

void AudioSource::set_clip(AudioClip* clip) {
    // Setting the same clip again must not interrupt it.
    if (clip_ == clip) {
        return;
    }
    voice_.reset();
    clip_ = clip;
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::set_pitch(float pitch) {
    // Voices settle their progress at the old pitch before the new one is stored. After 2 seconds
    // at pitch 1, a change to 2 goes on from second 2; the other order would count those seconds
    // at double speed.
    ForEachVoice([this](AudioVoice& voice) { voice.Rebase(Now(), pitch_); });
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::set_loop(bool loop) {
    if (voice_) {
        voice_->SetLoop(Now(), pitch_, loop);
    }
    loop_ = loop;
}

void AudioSource::set_spatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::set_priority(int priority) {
    priority_ = std::clamp(priority, 0, kLeastPriority);
}

void AudioSource::set_dopplerLevel(float level) {
    dopplerLevel_ = std::clamp(level, 0.0f, kMaxDopplerLevel);
}

void AudioSource::set_spread(float degrees) {
    spread_ = std::clamp(degrees, 0.0f, kFullSpread);
}

void AudioSource::set_minDistance(float distance) {
    minDistance_ = std::max(distance, 0.0f);
    // Keeps the maximum from falling below the minimum: with a maximum of 500, a minimum of 600
    // raises both to 600.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::set_maxDistance(float distance) {
    maxDistance_ = std::max(distance, minDistance_);
}

void AudioSource::Play() {
    // Read before UnPause, which clears paused_. If only one-shots were paused, they resume and
    // the clip starts afresh.
    const bool resumes = paused_ && voice_;
    UnPause();
    if (!resumes) {
        StartVoice(Now());
    }
}

void AudioSource::PlayDelayed(float delay) {
    UnPause();
    StartVoice(Now() + std::max(0.0f, delay));
}

void AudioSource::PlayOneShot(AudioClip* clip, float /*volumeScale*/) {
    if (clip == nullptr) {
        Log::Warning("PlayOneShot was called with no audio clip");
        return;
    }
    if (!Playable()) {
        return;
    }
    // Clearing ended voices here keeps the list from growing with each sound played.
    DropFinished();
    oneShots_.emplace_back(clip, false, Now());
}

void AudioSource::Stop() {
    voice_.reset();
    oneShots_.clear();
    paused_ = false;
    // Also discards a start position set through set_time, so the next Play begins at 0.
    startPosition_ = 0.0;
}

void AudioSource::Pause() {
    paused_ = true;
    ForEachVoice([](AudioVoice& voice) { voice.Pause(Now()); });
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    ForEachVoice([](AudioVoice& voice) { voice.Resume(Now()); });
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    const auto sounding = [this, now](const AudioVoice& voice) { return !voice.Finished(now, pitch_); };
    return !paused_ &&
           ((voice_ && sounding(*voice_)) || std::any_of(oneShots_.begin(), oneShots_.end(), sounding));
}

float AudioSource::time() const {
    if (!voice_) {
        return static_cast<float>(startPosition_);
    }
    const double now = Now();
    // A finished voice stays in voice_ until it is replaced or reset, so having a voice does not
    // mean that it still plays.
    return voice_->Finished(now, pitch_) ? 0.0f : static_cast<float>(voice_->Position(now, pitch_));
}

void AudioSource::set_time(float seconds) {
    // For a 10-second clip, 12 becomes 10 and -1 becomes 0; with no clip the position is 0.
    const double position = std::clamp(static_cast<double>(seconds), 0.0, clip_ ? clip_->length() : 0.0);
    if (voice_ && !voice_->Finished(Now(), pitch_)) {
        voice_->Seek(Now(), position);
    } else {
        startPosition_ = position;
    }
}

void AudioSource::OnEnable() {
    // A source enabled before its clip is set stays silent, as set_clip does not start playback.
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Serialize(FieldVisitor& visitor) {
    visitor.Field("volume", volume_);
    visitor.Field("pitch", pitch_);
    visitor.Field("loop", loop_);
    visitor.Field("mute", mute_);
    visitor.Field("spatialBlend", spatialBlend_);
    visitor.Field("playOnAwake", playOnAwake_);
    visitor.Field("priority", priority_);
    visitor.Field("dopplerLevel", dopplerLevel_);
    visitor.Field("spread", spread_);
    visitor.Field("minDistance", minDistance_);
    visitor.Field("maxDistance", maxDistance_);
}

bool AudioSource::Playable() const {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source (" + name() + ")");
        return false;
    }
    return true;
}

void AudioSource::StartVoice(double startClock) {
    // The clip is tested first, so a source without one returns with no warning. An early return
    // keeps startPosition_ for a later start.
    if (!clip_ || !Playable()) {
        return;
    }
    voice_.emplace(clip_.Get(), loop_, startClock);
    voice_->Seek(Now(), startPosition_);
    // The position serves one start only; the next Play begins at 0 unless it is set again.
    startPosition_ = 0.0;
}

void AudioSource::DropFinished() {
    const double now = Now();
    std::erase_if(oneShots_, [this, now](const AudioVoice& voice) { return voice.Finished(now, pitch_); });
}

}  // namespace platform
