/*
 * Runs one layer's state machine. Each state entry, the first included, goes through Play, which
 * restarts the clip and raises the generation. Transition takes at most one transition per call.
 * The layer is held by pointer, so it must outlive the player.
 */
#include "platform/render/animation/AnimatorLayerPlayer.h"

#include <cmath>

#include "platform/render/animation/AnimationClip.h"
#include "platform/render/animation/AnimatorParameters.h"

namespace platform {

AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorControllerLayer& layer) : layer_(&layer) {
    Play(layer.defaultState, 0.0);
}

void AnimatorLayerPlayer::Play(int state, double normalizedTime) {
    state_ = state;
    // state() looks up the layer by state_, so state_ must already hold the new index, which has
    // to be valid.
    playback_.Start(this->state().clip, normalizedTime);
    ++generation_;
}

bool AnimatorLayerPlayer::Transition(AnimatorParameters& parameters) {
    return Fire(layer_->anyStateTransitions, true, parameters) ||
           Fire(state().transitions, false, parameters);
}

bool AnimatorLayerPlayer::Fire(const std::vector<AnimatorStateTransition>& transitions, bool fromAnyState,
                               AnimatorParameters& parameters) {
    for (const AnimatorStateTransition& transition : transitions) {
        if (fromAnyState && transition.destination == state_ && !transition.canTransitionToSelf) {
            continue;
        }
        if (MayFire(transition, parameters)) {
            // Clearing the triggers here stops one trigger from firing a second transition on a
            // later call.
            parameters.Consume(transition);
            Play(transition.destination, 0.0);
            return true;
        }
    }
    return false;
}

bool AnimatorLayerPlayer::MayFire(const AnimatorStateTransition& transition,
                                  const AnimatorParameters& parameters) const {
    return (!transition.hasExitTime || ExitTimeReached(transition)) && parameters.Holds(transition);
}

bool AnimatorLayerPlayer::ExitTimeReached(const AnimatorStateTransition& transition) const {
    const double time = playback_.normalizedTime();
    // An exit time inside the first loop of a looping state comes round again in every loop.
    const bool everyLoop = transition.exitTime < 1.0f && playback_.clip() && playback_.clip()->isLooping();
    // On a looping clip with exit time 0.75, time 2.8 compares 0.8 and passes, while 2.1 compares
    // 0.1 and waits.
    return everyLoop ? time - std::floor(time) >= transition.exitTime : time >= transition.exitTime;
}

}  // namespace platform
