#pragma once

namespace platform {

class AnimationClip;

// A clip a layer plays now and how much it counts; the clip belongs to the animator's controller.
struct AnimatorClipInfo {
    // The clip.
    const AnimationClip* clip = nullptr;
    // Its share of the layer's pose (1: transitions do not blend).
    float weight = 1.0f;
};

}  // namespace platform
