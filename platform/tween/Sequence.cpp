/*
 * Forwards timeline edits to the TweenSequence behind a weak handle, so the handle does not keep
 * the sequence alive. Each edit goes through Edit, which skips it when the sequence is gone or
 * killed. The same handle comes back either way, so a chain goes on.
 */
#include "platform/tween/Sequence.h"

#include <utility>

namespace platform {

Sequence::Sequence(const std::shared_ptr<TweenSequence>& sequence) : Tween(sequence), sequence_(sequence) {}

// Runs `edit` before returning, which is why the lambdas below may capture arguments by reference;
// the locked pointer keeps the sequence alive meanwhile.
Sequence& Sequence::Edit(const std::function<void(TweenSequence&)>& edit) {
    const auto sequence = sequence_.lock();
    if (sequence && !sequence->killed()) {
        edit(*sequence);
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Edit([&tween](TweenSequence& sequence) { sequence.Append(tween.core()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Edit([&tween](TweenSequence& sequence) { sequence.Join(tween.core()); });
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Edit([seconds, &tween](TweenSequence& sequence) { sequence.Insert(seconds, tween.core()); });
}

Sequence& Sequence::Prepend(const Tween& tween) {
    return Edit([&tween](TweenSequence& sequence) { sequence.Prepend(tween.core()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Edit([seconds](TweenSequence& sequence) { sequence.AppendInterval(seconds); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Edit([seconds](TweenSequence& sequence) { sequence.PrependInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Edit([&callback](TweenSequence& sequence) {
        // The duration built so far is the time of the call: after 2 seconds of timeline it goes
        // in at 2.
        sequence.InsertCallback(sequence.settings.duration, std::move(callback));
    });
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    return Edit([seconds, &callback](TweenSequence& sequence) {
        sequence.InsertCallback(seconds, std::move(callback));
    });
}

}  // namespace platform
