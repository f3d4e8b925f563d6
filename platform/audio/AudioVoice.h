#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/core/objects/Ref.h"

namespace platform {

// One clip sounding on a source, kept as a position that moves with a clock: at `anchorClock` the voice
// stood at `anchorPosition` seconds into the clip and it moves on at the source's pitch. Nothing ticks;
// every answer is worked out from the clock reading passed in, so frame order does not matter.
class AudioVoice {
private:
    Ref<AudioClip> clip_;
    bool loop_;
    // The clock reading at which the voice stood at `anchorPosition_`; later than now while a delayed
    // start is still pending.
    double anchorClock_;
    double anchorPosition_ = 0.0;
    // The clock reading at which the voice was paused.
    std::optional<double> pausedAt_;

public:
    // A voice of `clip` that starts at clock reading `startClock`.
    AudioVoice(AudioClip* clip, bool loop, double startClock);

    // Seconds into the clip at clock reading `now` (wrapped for a loop, held at the end otherwise).
    double Position(double now, float pitch) const;
    // True once a non-looping voice has passed its clip's end, or its clip was unloaded.
    bool Finished(double now, float pitch) const;
    // True while paused.
    bool paused() const { return pausedAt_.has_value(); }
    // Freezes the voice at `now`; a pending delay keeps what is left of it.
    void Pause(double now);
    // Moves on from where it was paused.
    void Resume(double now);
    // Restarts the count at `now` from the current position, before the pitch or the loop changes.
    void Rebase(double now, float pitch);
    // Jumps to `position` seconds into the clip at `now`.
    void Seek(double now, double position);
    // Whether the clip starts over at its end; rebases first so that laps already played stay played.
    void SetLoop(double now, float pitch, bool loop);

private:
    // Seconds of the clip played by `now`, not wrapped.
    double Played(double now, float pitch) const;
};

}  // namespace platform
