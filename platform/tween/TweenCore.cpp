/*
 * Turns elapsed time into loops, rendered values and callbacks. Advance, Complete, GotoPosition
 * and Rewind all move the tween through Goto, which reads the start values once, announces the
 * start, renders and then counts finished loops. Each Goto takes a new serial_, so when a callback
 * kills or moves the tween, the outer move sees the change and stops. The public controls ignore
 * nested tweens, but Goto and Rewind do not check, which lets a sequence drive them.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/Easing.h"

namespace platform {

int TweenCore::LoopsToPlay() const {
    // An endless tween without length would loop for ever within one frame: it plays once.
    if (settings.loops < 0 && settings.duration <= 0.0f) {
        return 1;
    }
    return settings.loops == 0 ? 1 : settings.loops;
}

double TweenCore::FullDuration() const {
    const int loops = LoopsToPlay();
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(std::max(settings.duration, 0.0f)) * loops;
}

float TweenCore::EasedFraction(int loop, double inLoop) const {
    // A tween without length shows its end, which also avoids dividing by zero.
    const float t = settings.duration > 0.0f ? static_cast<float>(inLoop / settings.duration) : 1.0f;
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    // Time is flipped before easing, so an odd loop retraces the same curve: a quarter of the way
    // in, it is eased at 0.75.
    const float time = backwards ? 1.0f - t : t;
    return settings.curve ? settings.curve(time) : Easing::Evaluate(settings.ease, time);
}

void TweenCore::Advance(float scaledSeconds, float unscaledSeconds) {
    if (killed_) {
        return;
    }
    // Checked before playing(), so a paused or completed tween also goes when its owner does.
    if (OwnersGone()) {
        Drop();
        return;
    }
    if (!playing()) {
        return;
    }
    double step = settings.unscaled ? unscaledSeconds : scaledSeconds;
    if (delayElapsed_ < settings.delay) {
        delayElapsed_ += step;
        if (delayElapsed_ < settings.delay) {
            return;
        }
        // Only the time beyond the delay moves the tween: delay 0.5, waited 0.48, step 0.05 leaves
        // 0.03.
        step = delayElapsed_ - settings.delay;
    }
    Goto(position_ + step, true);
    KillIfDone();
}

bool TweenCore::OwnersGone() const {
    return settings.target.IsDestroyed() || settings.link.IsDestroyed() ||
           settings.linkDisabled.IsCancellationRequested();
}

void TweenCore::Play() {
    if (killed_ || nested_ || playing_) {
        return;
    }
    playing_ = true;
    // Before the first move nothing is called here; Announce will make the onPlay call then.
    if (announced_) {
        Fire(callbacks.onPlay, true, serial_);
    }
}

void TweenCore::Pause() {
    if (!killed_ && !nested_) {
        playing_ = false;
    }
}

void TweenCore::Restart() {
    if (killed_ || nested_) {
        return;
    }
    Rewind();
    delayElapsed_ = 0.0;
    playing_ = true;
}

void TweenCore::Complete() {
    if (killed_ || nested_ || LoopsToPlay() < 0) {
        return;
    }
    delayElapsed_ = settings.delay;
    Goto(FullDuration(), true);
    KillIfDone();
}

void TweenCore::Kill(bool complete) {
    if (killed_ || nested_) {
        return;
    }
    if (complete) {
        Complete();
        // Complete may already have killed it through auto-kill or a callback; going on would call
        // onKill twice.
        if (killed_) {
            return;
        }
    }
    // Set before the call, so a Kill from inside onKill returns at once.
    killed_ = true;
    Fire(callbacks.onKill, true, serial_);
}

void TweenCore::GotoPosition(double position, bool andPlay) {
    if (killed_ || nested_) {
        return;
    }
    delayElapsed_ = settings.delay;
    Goto(position, true);
    playing_ = andPlay;
    KillIfDone();
}

void TweenCore::KillIfDone() {
    if (complete_ && settings.autoKill && !nested_) {
        Kill(false);
    }
}

bool TweenCore::Announce(bool callbacks, int serial) {
    if (!callbacks || announced_) {
        return true;
    }
    // Set before the calls, so a callback that moves the tween does not announce it again.
    announced_ = true;
    return Fire(this->callbacks.onStart, true, serial) && Fire(this->callbacks.onPlay, true, serial);
}

bool TweenCore::Goto(double position, bool callbacks) {
    const int serial = ++serial_;
    if (!started_) {
        started_ = true;
        Startup();
    }
    if (!Announce(callbacks, serial)) {
        return false;
    }
    const int loops = LoopsToPlay();
    const double full = FullDuration();
    position_ = std::clamp(position, 0.0, full);
    const bool finished = position_ >= full;
    // The very end belongs to the last loop, not to the start of another. With duration 2 and 3
    // loops, position 5 is loop 2 at 1 second, and position 6 is loop 2 at 2 seconds.
    int loop = loops - 1;
    double inLoop = settings.duration;
    if (!finished) {
        loop = static_cast<int>(std::floor(position_ / settings.duration));
        inLoop = position_ - loop * static_cast<double>(settings.duration);
    }
    if (!Render(loop, inLoop, callbacks, serial)) {
        return false;
    }
    renderedLoop_ = loop;
    if (!Fire(this->callbacks.onUpdate, callbacks, serial)) {
        return false;
    }
    return FinishLoops(finished ? loops : loop, finished, callbacks, serial);
}

bool TweenCore::FinishLoops(int loops, bool finished, bool callbacks, int serial) {
    // One long step may pass several loops, and each gets its call; the count goes up first, so
    // the callback reads the new number.
    while (completedLoops_ < loops) {
        ++completedLoops_;
        if (!Fire(this->callbacks.onStepComplete, callbacks, serial)) {
            return false;
        }
    }
    // After a move backwards this lowers the count, without calls.
    completedLoops_ = loops;
    if (!finished) {
        complete_ = false;
        return true;
    }
    if (complete_) {
        return true;
    }
    complete_ = true;
    return Fire(this->callbacks.onComplete, callbacks, serial);
}

// Keeps started_ and announced_, so a replay neither reads the start values again nor repeats
// onStart. The fields are reset after Goto because it leaves renderedLoop_ at 0.
void TweenCore::Rewind() {
    if (started_) {
        Goto(0.0, false);
    }
    position_ = 0.0;
    completedLoops_ = 0;
    renderedLoop_ = -1;
    complete_ = false;
    ResetProgress();
}

}  // namespace platform
