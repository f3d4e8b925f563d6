#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/analytics/AppAnalytics.h"

namespace platform {

// The app-analytics service offline: the dependency check answers "dependencyStatus" after "checkDelay";
// everything sent is journalled. Settings: the "AppAnalytics" section of services.json.
class SimulatedAppAnalytics : public AppAnalytics, private SimulatedService {
public:
    // Reads its settings from the current services.json.
    SimulatedAppAnalytics();

    // The AppAnalytics calls, simulated as above.
    void CheckDependencies(std::function<void(DependencyStatus status)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void CrashLog(const std::string& message) override;
    void StartTrace(const std::string& trace) override;
    void StopTrace(const std::string& trace) override;
    void PutTraceAttribute(const std::string& trace, const std::string& key,
                           const std::string& value) override;
    void IncrementTraceMetric(const std::string& trace, const std::string& metric,
                              std::int64_t value) override;
    void CancelTrace(const std::string& trace) override;
};

}  // namespace platform
