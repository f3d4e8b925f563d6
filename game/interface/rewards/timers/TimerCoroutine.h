#pragma once

#include <functional>
#include <optional>

#include "game/data/components/Gauge.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

// Runs one timed wait at a time, stepped once per frame, and fills an optional gauge while it runs.
class TimerCoroutine : public platform::Behaviour {
public:
    // The running wait: its length, what runs at its end and whether it fills the gauge.
    struct Wait {
        float duration = 0.0f;
        std::function<void()> onComplete;
        bool gaugeOn = false;
    };

    // The running wait, or none.
    std::optional<Wait> _timerCoroutine;
    // The gauge that shows a wait; none when the object carries none.
    platform::Ref<TALMERIX::Gauge> _gauge;
    // Seconds gone in the running wait.
    float _time = 0.0f;

    // Stops the running wait and starts one of `time` seconds; its first step runs at once, so a wait of
    // 0 s or less calls `onComplete` inside this call.
    void CallTimerCoroutine(float time, std::function<void()> onComplete, bool gaugeOn);
    // Stops the running wait without its callback.
    void StopTimerCoroutine();
    void SetGauge(TALMERIX::Gauge* gauge) { _gauge = gauge; }
    bool IsWaiting() const { return _timerCoroutine.has_value(); }

    void Update() override;

private:
    // The frame of the last step, so a wait started during a frame is not stepped twice in it.
    int steppedFrame_ = -1;

    void Step();
};
