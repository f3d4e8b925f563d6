/*
 * Chains measuring windows: a full window calls OnMeasurementComplete, which logs the figures and
 * starts the monitor again, so windows follow one another until the monitor is stopped.
 */
#include "framework/analytics/Performance/PerformanceManager.h"

#include "framework/analytics/Handlers/OvAnalyticHelper.h"

namespace Orrivane::OvPerformance {

PerformanceManager& PerformanceManager::Instance() {
    if (!_instance) {
        _instance = std::make_unique<PerformanceManager>();
    }
    return *_instance;
}

void PerformanceManager::StartMeasurement() {
    fpsMonitor.StartMeasurement(
        [this](float duration, float minFps, float maxFps, float avgFps) {
            OnMeasurementComplete(duration, minFps, maxFps, avgFps);
        },
        [](float) {});
}

void PerformanceManager::Cleanup() {
    if (_instance) {
        // The monitor's callback holds a bare this, so the routine has to stop before the manager
        // is destroyed.
        _instance->fpsMonitor.StopMeasurement();
        _instance.reset();
    }
}

void PerformanceManager::SendFpsDataAsync(float duration, float minFps, float maxFps, float avgFps) {
    // Windows of 100 s give 100, 200, 300 and so on, as the counter starts at 1 and rises after
    // use; a direct call moves it too.
    const auto playtime = static_cast<int>(static_cast<float>(_sendCounter) * duration);
    ++_sendCounter;
    Core::AnalyticsV2::Handlers::OvAnalyticHelper::Log(playtime, minFps, maxFps, avgFps);
}

void PerformanceManager::OnMeasurementComplete(float duration, float minFps, float maxFps, float avgFps) {
    SendFpsDataAsync(duration, minFps, maxFps, avgFps);
    StartMeasurement();
}

}  // namespace Orrivane::OvPerformance
