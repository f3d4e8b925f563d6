#pragma once

#include <vector>

#include "platform/render/animation/AnimatorControllerLayer.h"
#include "platform/render/animation/ClipPlayback.h"

namespace platform {

class AnimatorParameters;
struct AnimationEvent;

// The live state machine of one layer: its current state, the playback of that state's clip, and the
// transitions that move it on.
class AnimatorLayerPlayer {
private:
    const AnimatorControllerLayer* layer_;
    int state_ = 0;
    ClipPlayback playback_;
    // Counts state changes, so that an event that switched states ends the old state's events.
    int generation_ = 0;

public:
    // Starts in the layer's default state.
    explicit AnimatorLayerPlayer(const AnimatorControllerLayer& layer);

    // Switches to the state at `state` of the layer, at a normalised time.
    void Play(int state, double normalizedTime);
    // Moves the current state on by `seconds` of its own time; answers the events passed.
    std::vector<const AnimationEvent*> Advance(double seconds) { return playback_.Advance(seconds); }
    // Fires the first transition that may go now (any-state ones first), consuming its triggers; true
    // when the state changed.
    bool Transition(AnimatorParameters& parameters);

    // The index of the current state.
    int stateIndex() const { return state_; }
    // The current state.
    const AnimatorState& state() const { return layer_->states[static_cast<std::size_t>(state_)]; }
    // Where the current state's clip stands.
    const ClipPlayback& playback() const { return playback_; }
    // How many times the state was entered.
    int generation() const { return generation_; }

private:
    // Fires the first of `transitions` that may go now; those from any state skip the current state
    // unless they may go to it.
    bool Fire(const std::vector<AnimatorStateTransition>& transitions, bool fromAnyState,
              AnimatorParameters& parameters);
    bool MayFire(const AnimatorStateTransition& transition, const AnimatorParameters& parameters) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition) const;
};

}  // namespace platform
