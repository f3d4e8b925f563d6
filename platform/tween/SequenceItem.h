#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace platform {

// One entry of a sequence's timeline: a nested tween over [start, end], or a call at `start`.
struct SequenceItem {
    // Seconds into the sequence where it begins (a nested tween's own delay included).
    double start = 0.0;
    // Where it ends; the same as `start` for a call.
    double end = 0.0;
    // The nested tween, or nullptr for a call.
    std::shared_ptr<TweenCore> tween;
    // The call, for a call entry.
    std::function<void()> callback;
};

}  // namespace platform
