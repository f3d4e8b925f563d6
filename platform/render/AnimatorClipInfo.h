#pragma once

namespace platform {

class AnimationClip;

// A clip a layer plays now and how much it counts; the clip belongs to the animator's controller.
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 1.0f;
};

}  // namespace platform
