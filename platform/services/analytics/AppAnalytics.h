#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/analytics/AnalyticsParameter.h"

namespace platform {

// What the app-analytics back end's dependency check found.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};

NLOHMANN_JSON_SERIALIZE_ENUM(DependencyStatus,
                             {{DependencyStatus::Available, "Available"},
                              {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
                              {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
                              {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
                              {DependencyStatus::UnavailableOther, "UnavailableOther"}})

// The app-analytics service: events with parameters, user properties, the crash reporter's log and named
// performance traces.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;

    // The service's predefined event for an ad impression with its revenue.
    static constexpr const char* kAdImpressionEvent = "ad_impression";

    // Checks that the back end can run; `done` receives the status.
    virtual void CheckDependencies(std::function<void(DependencyStatus status)> done) = 0;
    // Logs one event with its parameters, in order.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // Sets a user property sent with later events.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Adds a line to the crash reporter's log.
    virtual void CrashLog(const std::string& message) = 0;
    // Starts the named performance trace.
    virtual void StartTrace(const std::string& trace) = 0;
    // Stops the named trace and sends it.
    virtual void StopTrace(const std::string& trace) = 0;
    // Puts a text attribute on the named trace.
    virtual void PutTraceAttribute(const std::string& trace, const std::string& key,
                                   const std::string& value) = 0;
    // Adds `value` to a metric of the named trace.
    virtual void IncrementTraceMetric(const std::string& trace, const std::string& metric,
                                      std::int64_t value) = 0;
    // Drops the named trace without sending it.
    virtual void CancelTrace(const std::string& trace) = 0;
};

}  // namespace platform
