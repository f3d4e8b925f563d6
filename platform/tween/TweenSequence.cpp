/*
 * Builds a timeline of nested tweens and calls, then plays it by moving from the moment shown last
 * to a new one. Entries sit in one list sorted by start, which can change only until the sequence
 * starts. Each render then eases the time, walks the entries between the two moments and hands
 * nested tweens their local time. When a callback interrupts the walk, false travels back up and
 * the remaining entries are left alone.
 */
#include "platform/tween/TweenSequence.h"

#include <algorithm>
#include <utility>

#include "platform/core/log/Log.h"

namespace platform {

TweenSequence::TweenSequence() {
    // The settings default to OutQuad, which would bend the whole timeline on top of each nested
    // tween's own ease.
    settings.ease = Ease::Linear;
}

bool TweenSequence::OwnersGone() const {
    return TweenCore::OwnersGone() || std::any_of(items_.begin(), items_.end(), [](const SequenceItem& item) {
               return item.tween != nullptr && item.tween->OwnersGone();
           });
}

// Keeps the list fixed during play: Move iterates over it while callbacks run, and an insertion
// from one would invalidate its iterators.
bool TweenSequence::Editable() const {
    if (started() || killed()) {
        Log::Warning("Tween sequence: a sequence cannot change once it has started or was killed");
        return false;
    }
    return true;
}

bool TweenSequence::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!Editable()) {
        return false;
    }
    if (!tween || tween.get() == this || tween->killed() || tween->nested() || tween->started()) {
        Log::Warning("Tween sequence: only a tween that has not started and is in no sequence can be added");
        return false;
    }
    return true;
}

void TweenSequence::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Accepts(tween)) {
        return;
    }
    // An endless tween has no end to record, so nothing could be appended after it.
    if (tween->settings.loops < 0) {
        Log::Warning("Tween sequence: a nested tween cannot loop for ever; it plays once");
        tween->settings.loops = 1;
    }
    // The nested tween's delay becomes part of its place on the timeline.
    const double start = std::max(at, 0.0) + tween->settings.delay;
    tween->settings.delay = 0.0f;
    tween->set_nested();
    Place({start, start + tween->FullDuration(), tween, {}});
    // The delay is left out: after an insert at 2 with a delay of 0.5 the tween starts at 2.5, but
    // a joined one at 2 plus its own delay.
    lastInsert_ = std::max(at, 0.0);
}

void TweenSequence::Append(const std::shared_ptr<TweenCore>& tween) {
    Insert(settings.duration, tween);
}

void TweenSequence::Join(const std::shared_ptr<TweenCore>& tween) {
    Insert(lastInsert_, tween);
}

void TweenSequence::Prepend(const std::shared_ptr<TweenCore>& tween) {
    // Checked before the shift, so that a refused tween leaves the timeline as it was.
    if (!Accepts(tween)) {
        return;
    }
    Shift(tween->settings.delay + tween->FullDuration());
    Insert(0.0, tween);
}

void TweenSequence::AppendInterval(double seconds) {
    if (!Editable()) {
        return;
    }
    lastInsert_ = settings.duration;
    settings.duration += static_cast<float>(std::max(seconds, 0.0));
}

void TweenSequence::PrependInterval(double seconds) {
    if (!Editable()) {
        return;
    }
    Shift(std::max(seconds, 0.0));
}

void TweenSequence::InsertCallback(double at, std::function<void()> callback) {
    if (!Editable()) {
        return;
    }
    const double start = std::max(at, 0.0);
    Place({start, start, nullptr, std::move(callback)});
}

void TweenSequence::Place(SequenceItem item) {
    settings.duration = std::max(settings.duration, static_cast<float>(item.end));
    const auto after =
        std::upper_bound(items_.begin(), items_.end(), item.start,
                         [](double start, const SequenceItem& other) { return start < other.start; });
    items_.insert(after, std::move(item));
}

void TweenSequence::Shift(double seconds) {
    for (SequenceItem& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    lastInsert_ += seconds;
    settings.duration += static_cast<float>(seconds);
}

bool TweenSequence::Render(int loop, double inLoop, bool callbacks, int serial) {
    const double length = settings.duration;
    const double time = length * EasedFraction(loop, inLoop);
    // With length 2, going from 1.8 in loop 0 to 0.3 in loop 1 first passes what (1.8, 2] reaches,
    // then rewinds and passes (-1, 0.3].
    if (renderedLoop() >= 0 && loop != renderedLoop() && settings.loopType != LoopType::Yoyo) {
        // A new pass of the timeline: finish the one left (when moving on), then start from the top.
        if (loop > renderedLoop() && !Move(renderedTime_, length, callbacks, serial)) {
            return false;
        }
        RewindItems();
        renderedTime_ = -1.0;
    }
    // After an interrupted move renderedTime_ is not overwritten, since the callback may have
    // moved the sequence itself.
    if (!Move(renderedTime_, time, callbacks, serial)) {
        return false;
    }
    renderedTime_ = time;
    return true;
}

// Forwards, the entries that (from, to] reaches, in timeline order; backwards, those that [to, from)
// reaches, in reverse. So each call is made once per crossing, and once at a yoyo's turning point.
// `renderedTime_` follows each entry, so that a callback that moves the sequence again starts from there.
bool TweenSequence::Move(double from, double to, bool callbacks, int serial) {
    if (to >= from) {
        for (const SequenceItem& item : items_) {
            // A call has equal start and end: one at 1 is passed going from 0.5 to 1, and not
            // again from 1 to 1.5.
            if (to >= item.start && from < item.end) {
                renderedTime_ = std::max(from, item.start);
                if (!MoveItem(item, to, callbacks, serial)) {
                    return false;
                }
            }
        }
        return true;
    }
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (from > item->start && to <= item->end) {
            renderedTime_ = item->start;
            if (!MoveItem(*item, to, callbacks, serial)) {
                return false;
            }
        }
    }
    return true;
}

bool TweenSequence::MoveItem(const SequenceItem& item, double to, bool callbacks, int serial) {
    if (!item.tween) {
        return Fire(item.callback, callbacks, serial);
    }
    // For an entry from 2 to 3, a move to 5 gives 1 and a move to 1 gives 0, so a passed tween
    // lands exactly on its end.
    item.tween->Goto(std::clamp(to - item.start, 0.0, item.end - item.start), callbacks);
    return !Interrupted(serial);
}

void TweenSequence::RewindItems() {
    // Latest first, so that of several tweens driving one value the earliest is the last to be
    // rewound.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->tween) {
            item->tween->Rewind();
        }
    }
}

}  // namespace platform
