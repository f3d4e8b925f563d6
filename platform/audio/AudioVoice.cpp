/*
 * Works out where a clip stands from an anchor, a clock reading paired with a position, so no
 * per-frame update is needed. Played gives the unwrapped seconds, which Position and Finished set
 * against the clip's length.
 */
#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioVoice::AudioVoice(AudioClip* clip, bool loop, double startClock)
    : clip_(clip), loop_(loop), anchorClock_(startClock) {}

double AudioVoice::Played(double now, float pitch) const {
    const double clock = pausedAt_.value_or(now);
    // A start still ahead counts as nothing played: with anchor 10, now 8 adds 0, while now 12 at
    // pitch 1.5 adds 3 seconds.
    return anchorPosition_ + std::max(0.0, clock - anchorClock_) * pitch;
}

double AudioVoice::Position(double now, float pitch) const {
    const double length = clip_ ? clip_->length() : 0.0;
    const double played = Played(now, pitch);
    if (length <= 0.0) {
        return 0.0;
    }
    return loop_ ? std::fmod(played, length) : std::min(played, length);
}

bool AudioVoice::Finished(double now, float pitch) const {
    return !clip_ || (!loop_ && Played(now, pitch) >= clip_->length());
}

void AudioVoice::Pause(double now) {
    if (!pausedAt_) {
        pausedAt_ = now;
    }
}

void AudioVoice::Resume(double now) {
    if (pausedAt_) {
        anchorClock_ += now - *pausedAt_;
        pausedAt_.reset();
    }
}

void AudioVoice::Rebase(double now, float pitch) {
    const double clock = pausedAt_.value_or(now);
    // While a delayed start is pending the anchor stays put, as pulling it back to `now` would
    // start the clip early.
    if (clock > anchorClock_) {
        anchorPosition_ = Position(now, pitch);
        anchorClock_ = clock;
    }
}

void AudioVoice::Seek(double now, double position) {
    anchorPosition_ = std::max(0.0, position);
    anchorClock_ = std::max(anchorClock_, pausedAt_.value_or(now));
}

void AudioVoice::SetLoop(double now, float pitch, bool loop) {
    Rebase(now, pitch);
    loop_ = loop;
}

}  // namespace platform
