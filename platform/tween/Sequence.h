#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

namespace platform {

// The caller's handle on a sequence: a Tween that also builds its timeline. Build it before it starts
// (within the frame it was made); a tween added must not have started and must be in no other sequence,
// else it is left out with a warning. The timeline calls return the Sequence, the Tween setters a Tween:
// build first, then set ease, loops and callbacks.
class Sequence : public Tween {
private:
    std::weak_ptr<TweenSequence> sequence_;

public:
    // A handle on nothing.
    Sequence() = default;
    // A handle on `sequence`.
    explicit Sequence(const std::shared_ptr<TweenSequence>& sequence);

    // Adds `tween` at the end.
    Sequence& Append(const Tween& tween);
    // Adds `tween` where the last added tween began, so both play together.
    Sequence& Join(const Tween& tween);
    // Adds `tween` at `seconds` into the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    // Adds `tween` at the start, moving everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    // Adds a pause at the end.
    Sequence& AppendInterval(float seconds);
    // Adds a pause at the start.
    Sequence& PrependInterval(float seconds);
    // Adds a call at the end.
    Sequence& AppendCallback(std::function<void()> callback);
    // Adds a call at `seconds` into the sequence.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    Sequence& Edit(const std::function<void(TweenSequence&)>& edit);
};

}  // namespace platform
