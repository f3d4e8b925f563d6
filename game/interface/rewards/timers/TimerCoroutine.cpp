/*
 * Holds a single wait that `Update` advances by the frame's delta until its length is reached,
 * then runs its callback once. A new wait replaces the running one, whose callback is dropped.
 */
#include "game/interface/rewards/timers/TimerCoroutine.h"

#include <utility>

#include "platform/core/loop/Time.h"

void TimerCoroutine::CallTimerCoroutine(float time, std::function<void()> onComplete, bool gaugeOn) {
    _timerCoroutine = Wait{time, std::move(onComplete), gaugeOn};
    _time = 0.0f;
    if (gaugeOn && _gauge) {
        _gauge->ResetGauge();
    }
    Step();
}

void TimerCoroutine::StopTimerCoroutine() {
    _timerCoroutine.reset();
}

void TimerCoroutine::Update() {
    if (steppedFrame_ != platform::Time::frameCount()) {
        Step();
    }
}

void TimerCoroutine::Step() {
    if (!_timerCoroutine) {
        return;
    }
    steppedFrame_ = platform::Time::frameCount();
    // Tested before the delta is added, so the callback runs one step after the time is reached.
    if (_time >= _timerCoroutine->duration) {
        // Moved out and cleared first, because the callback may start the next wait in this same
        // slot.
        std::function<void()> done = std::move(_timerCoroutine->onComplete);
        _timerCoroutine.reset();
        if (done) {
            done();
        }
        return;
    }
    const float delta = platform::Time::deltaTime();
    _time += delta;
    if (_timerCoroutine->gaugeOn && _gauge) {
        // Adds only this step's share: 0.02 s of a 10 s wait fills 0.002.
        _gauge->Fill(delta / _timerCoroutine->duration);
    }
}
