/*
 * Turns frame times into rates inside a coroutine that wakes once per frame. Measure leaves out
 * frames that would distort the figures, Count folds the rest into the shared counters, and the
 * completion callback gets the totals. Pause and Resume only set flags and times that the routine
 * reads on its next step, so it keeps running through a pause.
 */
#include "framework/analytics/Performance/FpsMonitor.h"

#include <algorithm>
#include <utility>

#include "framework/app/App.h"
#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::OvPerformance {

void FpsMonitor::StartMeasurement(CompleteCallback onComplete, LowFpsCallback onLowFpsEvent) {
    StopMeasurement();
    OnMeasurementComplete = std::move(onComplete);
    OnLowFpsEvent = std::move(onLowFpsEvent);
    startTime = platform::Time::unscaledTime();
    currentCoroutine = Core::App::Coroutine(Measure());
}

void FpsMonitor::StopMeasurement() {
    if (currentCoroutine.IsRunning()) {
        Core::App::CancelCoroutine(currentCoroutine);
    }
    ResetMeasurement();
}

void FpsMonitor::ResetMeasurement() {
    ResetCounters();
    currentCoroutine = platform::RoutineHandle();
}

void FpsMonitor::Pause() {
    if (!isPaused) {
        isPaused = true;
        pauseStartTime = platform::Time::unscaledTime();
    }
}

void FpsMonitor::Resume() {
    if (isPaused) {
        isPaused = false;
        totalPauseDuration += platform::Time::unscaledTime() - pauseStartTime;
        skipNextFrame = true;
    }
}

platform::Routine FpsMonitor::Measure() {
    for (;;) {
        co_await platform::NextFrame{};
        const float frame = platform::Time::unscaledDeltaTime();
        // The skip flag is read only when not paused, so it lasts until the first frame after the
        // resume; a zero frame time would divide by zero below.
        if (isPaused || std::exchange(skipNextFrame, false) || frame <= 0.0f) {
            continue;
        }
        if (Count(1.0f / frame)) {
            // The callback may start the next window, which replaces this routine's handle.
            currentCoroutine = platform::RoutineHandle();
            if (OnMeasurementComplete) {
                OnMeasurementComplete(measurementDuration, minFps, maxFps,
                                      static_cast<float>(totalFrameCount) / totalTime);
            }
            co_return;
        }
    }
}

bool FpsMonitor::Count(float fps) {
    minFps = std::min(minFps, fps);
    maxFps = std::max(maxFps, fps);
    ++totalFrameCount;
    // With a start at 10 s, a pause of 5 s and the clock at 115 s, totalTime is 100 and the window
    // is full.
    totalTime = platform::Time::unscaledTime() - startTime - totalPauseDuration;
    if (fps < static_cast<float>(targetFps)) {
        if (!isLowFpsTriggered) {
            isLowFpsTriggered = true;
            if (OnLowFpsEvent) {
                OnLowFpsEvent(fps);
            }
        }
    } else {
        isLowFpsTriggered = false;
    }
    return totalTime >= measurementDuration;
}

void FpsMonitor::ResetCounters() {
    // isLowFpsTriggered is left alone here, so a slow spell that runs over into the next window is
    // not reported twice.
    totalFrameCount = 0;
    totalPauseDuration = 0.0f;
    totalTime = 0.0f;
    // The opposite extremes let the first counted frame set both bounds.
    minFps = std::numeric_limits<float>::max();
    maxFps = -std::numeric_limits<float>::max();
}

}  // namespace Orrivane::OvPerformance
