#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/SequenceItem.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// A timeline of nested tweens and calls, played as one tween: its ease maps its own time, its loops
// replay the whole timeline (incremental loops replay it as restarts do). A nested tween reads its start
// values when the timeline first reaches it, so a tween appended after another of the same value starts where
// the first one ended. The timeline is fixed once the sequence has started.
class TweenSequence final : public TweenCore {
private:
    // Ordered by start; entries with the same start keep the order they were added in.
    std::vector<SequenceItem> items_;
    double lastInsert_ = 0.0;
    // The timeline moment shown last; -1 before the first, so that calls at 0 are passed.
    double renderedTime_ = -1.0;

public:
    // A sequence eases linearly unless told otherwise.
    TweenSequence();

    // Adds `tween` at the end.
    void Append(const std::shared_ptr<TweenCore>& tween);
    // Adds `tween` where the last added tween began.
    void Join(const std::shared_ptr<TweenCore>& tween);
    // Adds `tween` at `at` seconds.
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    // Moves everything later by the length of `tween` and adds it at the start.
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    // Adds an empty stretch at the end.
    void AppendInterval(double seconds);
    // Moves everything later by `seconds`.
    void PrependInterval(double seconds);
    // Adds a call at `at` seconds.
    void InsertCallback(double at, std::function<void()> callback);
    // Its own target or owner, or any nested tween's, died.
    bool OwnersGone() const override;

protected:
    // Nothing of its own to read: each nested tween reads its start when reached.
    void Startup() override {}
    // Moves the timeline from the moment shown last to the moment of `loop` at `inLoop`.
    bool Render(int loop, double inLoop, bool callbacks, int serial) override;
    // A rewound sequence has passed nothing.
    void ResetProgress() override { renderedTime_ = -1.0; }

private:
    bool Editable() const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Place(SequenceItem item);
    void Shift(double seconds);
    bool Move(double from, double to, bool callbacks, int serial);
    bool MoveItem(const SequenceItem& item, double to, bool callbacks, int serial);
    void RewindItems();
};

}  // namespace platform
