#pragma once

#include <cstdint>
#include <memory>

#include "framework/analytics/Performance/FpsMonitor.h"

namespace Orrivane::OvPerformance {

// Runs the frame-rate windows one after another from the end of start-up until the app object goes, and
// hands each window's figures to the publisher's performance record.
class PerformanceManager {
public:
    FpsMonitor fpsMonitor;

    // The single manager, made on first use.
    static PerformanceManager& Instance();
    // Starts a window.
    void StartMeasurement();
    void Pause() { fpsMonitor.Pause(); }
    void Resume() { fpsMonitor.Resume(); }
    // Stops measuring and drops the single manager.
    static void Cleanup();
    // Reports like a completed window, without starting another.
    void SendFpsDataAsync(float duration, float minFps, float maxFps, float avgFps);

private:
    // A full window: reported with the play time so far, then the next one starts.
    void OnMeasurementComplete(float duration, float minFps, float maxFps, float avgFps);

    // Which window of the process is reported next.
    std::int32_t _sendCounter = 1;

    static inline std::unique_ptr<PerformanceManager> _instance;
};

}  // namespace Orrivane::OvPerformance
