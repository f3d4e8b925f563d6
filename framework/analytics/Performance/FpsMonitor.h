#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace Orrivane::OvPerformance {

// Measures the frame rate over windows of 100 s of foreground play (real time, pauses left out): the
// lowest, highest and average rate of each window go to the completion callback, and a drop below 20 fps
// is reported once until the rate is back. The routine runs on the app's host.
class FpsMonitor {
public:
    using CompleteCallback = std::function<void(float duration, float min, float max, float average)>;
    using LowFpsCallback = std::function<void(float fps)>;

    CompleteCallback OnMeasurementComplete;
    LowFpsCallback OnLowFpsEvent;
    platform::RoutineHandle currentCoroutine;
    float measurementDuration = 100.0f;
    std::int32_t targetFps = 20;
    std::int32_t totalFrameCount = 0;
    float minFps = std::numeric_limits<float>::max();
    float maxFps = -std::numeric_limits<float>::max();
    float startTime = 0.0f;
    float totalTime = 0.0f;
    float pauseStartTime = 0.0f;
    float totalPauseDuration = 0.0f;
    bool isPaused = false;
    bool isLowFpsTriggered = false;
    // The first frame after a resume spans the pause; it is no measure of the rate.
    bool skipNextFrame = false;

    // Starts a new window, stopping a running one.
    void StartMeasurement(CompleteCallback onComplete, LowFpsCallback onLowFpsEvent);
    // Stops the window and resets the counters; the pause state stays.
    void StopMeasurement();
    // Resets the counters and forgets the routine without stopping it.
    void ResetMeasurement();
    void Pause();
    void Resume();
    void Dispose() { StopMeasurement(); }

private:
    // One step per frame until the window is full.
    platform::Routine Measure();
    // Counts one frame's rate; true once the window is full.
    bool Count(float fps);
    void ResetCounters();
};

}  // namespace Orrivane::OvPerformance
