/*
 * Drives the offer's cycle as a chain of single waits, where the callback of one wait starts the
 * next phase. Each phase sets `_state` before its wait, and `HideRV` uses that state to choose the
 * branch. `_data` must be loaded before any phase runs, since the delays are read from it
 * unchecked.
 */
#include "game/interface/rewards/timers/RVTimer.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"

void RVTimer::Awake() {
    if (auto* gauge = gameObject().GetComponent<TALMERIX::Gauge>()) {
        SetGauge(gauge);
    }
}

void RVTimer::Initialize() {
    // The Initialize state is not refused, so a call during the first delay loads the row again
    // and restarts that delay.
    if (_state == TimerState::Show || _state == TimerState::Respawn || _state == TimerState::Use) {
        platform::Log::Info(":::: 이미 RV가 등장해있습니다.");
        return;
    }
    if (!SetRVData()) {
        StayIdle();
        return;
    }
    InitDelay();
}

void RVTimer::InitDelay() {
    _state = TimerState::Initialize;
    CallTimerCoroutine(
        static_cast<float>(_data->InitDelay), [this] { ShowProduction(); }, false);
}

void RVTimer::ShowRV() {
    _state = TimerState::Show;
    CallTimerCoroutine(
        _data->RVCountDown, [this] { HideProduction(); }, true);
}

void RVTimer::HideRV() {
    // The state stays Use through the whole duration; `UseRespawnDelay` changes it at the end.
    if (_state == TimerState::Use) {
        CallTimerCoroutine(
            static_cast<float>(_data->Duration), [this] { UseRespawnDelay(); }, true);
        return;
    }
    IdleRespawnDelay();
}

void RVTimer::IdleRespawnDelay() {
    // A respawn already running is kept, so repeated calls can't push the next showing back.
    // Callers that want a new wait must change the state first.
    if (_state == TimerState::Respawn) {
        return;
    }
    _state = TimerState::Respawn;
    CallTimerCoroutine(
        static_cast<float>(_data->IdleRespawnTime), [this] { ShowProduction(); }, false);
}

void RVTimer::UseRespawnDelay() {
    if (_state == TimerState::Respawn) {
        return;
    }
    _state = TimerState::Respawn;
    CallTimerCoroutine(
        static_cast<float>(_data->PostUseRespawnTime), [this] { ShowProduction(); }, false);
}

void RVTimer::StayIdle() {
    // Without this, a wait still running would call its phase on an idle timer.
    StopTimerCoroutine();
    _state = TimerState::None;
}
