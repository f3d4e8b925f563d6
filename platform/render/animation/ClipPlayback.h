#pragma once

#include <vector>

namespace platform {

class AnimationClip;
struct AnimationEvent;

// Where the playback of one clip stands: seconds of clip time since it started (past the length once it
// has looped or ended), and which events a step passes. Without a clip it runs as an empty second.
class ClipPlayback {
private:
    const AnimationClip* clip_ = nullptr;
    double time_ = 0.0;
    // True until the first step, so that events at the starting time fire too.
    bool fresh_ = true;

public:
    // Starts `clip` (or nothing) at a normalised time.
    void Start(const AnimationClip* clip, double normalizedTime);
    // Moves on by `seconds` of clip time (never backwards) and answers the events passed, in order: each
    // event whose time lies after the previous position, up to and including the new one, once per loop.
    std::vector<const AnimationEvent*> Advance(double seconds);

    // The clip played, or nullptr.
    const AnimationClip* clip() const { return clip_; }
    // Seconds of one playback.
    double length() const;
    // Loops played: 0.5 is half way through the first, 1.5 half way through the second.
    double normalizedTime() const { return time_ / length(); }
    // The time inside the clip to take the pose at: wrapped when it loops, held at the end otherwise.
    float sampleTime() const;
    // Whether a clip that does not loop has reached its end.
    bool finished() const;
};

}  // namespace platform
