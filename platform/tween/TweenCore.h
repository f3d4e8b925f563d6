#pragma once

#include <exception>
#include <functional>

#include "platform/core/log/Log.h"
#include "platform/tween/TweenCallbacks.h"
#include "platform/tween/TweenSettings.h"

namespace platform {

// One running tween or sequence: its clock, its loops and the calls it makes along them. Time runs from
// the end of the delay to the end of the last loop; Goto puts the tween at any moment of it, and the kinds
// (Tweener, TweenSequence) render what that moment looks like. A tween inside a sequence is "nested": the
// sequence moves it, and the calls that control a tween on its own leave it alone.
class TweenCore {
public:
    // How it plays.
    TweenSettings settings;
    // Whom it tells.
    TweenCallbacks callbacks;

private:
    double position_ = 0.0;
    double delayElapsed_ = 0.0;
    int completedLoops_ = 0;
    int renderedLoop_ = -1;
    // Counts the moves; a move that finds it changed after a call knows a callback moved the tween again.
    int serial_ = 0;
    bool started_ = false;
    bool announced_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;

public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Killed, by a call, its auto-kill, or the death of its target or owner.
    bool killed() const { return killed_; }
    // At the end of its last loop.
    bool complete() const { return complete_; }
    // Running: alive, not paused and not at its end.
    bool playing() const { return !killed_ && playing_ && !complete_; }
    // Has read its start values.
    bool started() const { return started_; }
    // Moved by a sequence rather than on its own.
    bool nested() const { return nested_; }
    void set_nested() { nested_ = true; }
    // Loops finished so far.
    int completedLoops() const { return completedLoops_; }
    // Seconds from the end of the delay to the end of the last loop; infinite for endless loops.
    double FullDuration() const;

    // The manager's frame step for a tween on its own: checks the target and owner, waits out the delay
    // on its clock, moves on and auto-kills at the end.
    void Advance(float scaledSeconds, float unscaledSeconds);
    // Resumes a paused tween.
    void Play();
    // Stops the clock where it is.
    void Pause();
    // Back to the start values and the start of the delay, playing.
    void Restart();
    // To the end of the last loop, with its calls; endless loops have no end, so nothing happens.
    void Complete();
    // Ends the tween, after completing it when `complete`.
    void Kill(bool complete);
    // Ends the tween without a call, as the death of its owner does.
    void Drop() { killed_ = true; }
    // Whether its target or owner died (or its owner stopped taking part, when the link asks for that);
    // a sequence also asks its nested tweens.
    virtual bool OwnersGone() const;
    // To `position` seconds after the delay; paused unless `andPlay`.
    void GotoPosition(double position, bool andPlay);

    // Puts the tween at `position`, reading its start values first if it has not yet; with `callbacks`
    // it makes the calls that the move passes. False when a callback killed or moved the tween meanwhile.
    bool Goto(double position, bool callbacks);
    // Back to the start values without calls, ready to play from the beginning.
    void Rewind();

protected:
    // Reads the start values; runs once, at the first move.
    virtual void Startup() = 0;
    // Shows loop `loop` at `inLoop` seconds; false when a callback killed or moved the tween meanwhile.
    virtual bool Render(int loop, double inLoop, bool callbacks, int serial) = 0;
    // Forgets what the last renders passed, after a rewind.
    virtual void ResetProgress() = 0;

    // The eased fraction of loop `loop` at `inLoop` seconds; yoyo plays its odd loops backwards.
    float EasedFraction(int loop, double inLoop) const;
    // The loop shown last, -1 before the first.
    int renderedLoop() const { return renderedLoop_; }
    // True when the move numbered `serial` must stop: the tween died or a callback moved it again.
    bool Interrupted(int serial) const { return killed_ || serial != serial_; }
    // Makes a call (when `callbacks`) and answers whether the move numbered `serial` may go on. A failing
    // call is logged and does not stop the tween, nor the frame.
    template <typename... Args>
    bool Fire(const std::function<void(Args...)>& callback, bool callbacks, int serial, Args... args);

private:
    int LoopsToPlay() const;
    bool Announce(bool callbacks, int serial);
    bool FinishLoops(int loops, bool finished, bool callbacks, int serial);
    void KillIfDone();
};

template <typename... Args>
bool TweenCore::Fire(const std::function<void(Args...)>& callback, bool callbacks, int serial, Args... args) {
    if (callbacks && callback) {
        // A copy, so that a callback may replace itself (or kill the tween) while it runs.
        const auto call = callback;
        try {
            call(args...);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    return !Interrupted(serial);
}

}  // namespace platform
