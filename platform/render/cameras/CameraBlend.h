#pragma once

#include "platform/render/cameras/CameraState.h"

namespace platform {

// A blend from a camera state taken when it began to a live target, over a fixed time, eased in and out
// (slow at both ends, as the rig's default blend).
class CameraBlend {
private:
    CameraState from_;
    float duration_;
    // Summed in double: sixty float frames of 1/60 s fall short of one second.
    double elapsed_ = 0.0;

public:
    CameraBlend(const CameraState& from, float duration) : from_(from), duration_(duration) {}

    // Moves the blend on by `seconds`.
    void Step(float seconds) { elapsed_ += seconds; }
    // Eased progress from 0 to 1.
    float progress() const;
    // Whether the whole time has passed.
    bool finished() const { return elapsed_ >= duration_; }
    // The state now, between the start and where the target stands now.
    CameraState Evaluate(const CameraState& target) const {
        return CameraState::Lerp(from_, target, progress());
    }
};

}  // namespace platform
