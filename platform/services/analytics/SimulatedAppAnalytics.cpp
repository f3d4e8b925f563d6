/*
 * Journals the analytics calls with their arguments and answers only the dependency check, through
 * a delayed callback. Traces are not tracked here, so stopping or cancelling one that was never
 * started is recorded like any other call.
 */
#include "platform/services/analytics/SimulatedAppAnalytics.h"

#include <utility>

namespace platform {

SimulatedAppAnalytics::SimulatedAppAnalytics() : SimulatedService("AppAnalytics") {}

void SimulatedAppAnalytics::CheckDependencies(std::function<void(DependencyStatus status)> done) {
    Record("CheckDependencies");
    // The text goes through JSON to use the enum's name table. A text that matches no name there
    // becomes Available, the table's first entry.
    const auto status =
        nlohmann::json(Setting<std::string>("dependencyStatus", "Available")).get<DependencyStatus>();
    // The status is fixed before the delay starts, so the journal entry and the callback carry the
    // same one. `done` is called without a test and must hold a function.
    Later(Delay("checkDelay"), "OnDependenciesChecked", {{"status", status}},
          [status, done = std::move(done)] { done(status); });
}

void SimulatedAppAnalytics::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    // The parameters become an array of one-key objects, which keeps their order and any repeated
    // names: level 3, then mode "hard", gives [{"level":3},{"mode":"hard"}].
    Record("LogEvent", {{"name", name}, {"parameters", parameters}});
}

void SimulatedAppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {{"name", name}, {"value", value}});
}

void SimulatedAppAnalytics::CrashLog(const std::string& message) {
    Record("CrashLog", {{"message", message}});
}

void SimulatedAppAnalytics::StartTrace(const std::string& trace) {
    Record("StartTrace", {{"trace", trace}});
}

void SimulatedAppAnalytics::StopTrace(const std::string& trace) {
    Record("StopTrace", {{"trace", trace}});
}

void SimulatedAppAnalytics::PutTraceAttribute(const std::string& trace, const std::string& key,
                                              const std::string& value) {
    Record("PutTraceAttribute", {{"trace", trace}, {"key", key}, {"value", value}});
}

void SimulatedAppAnalytics::IncrementTraceMetric(const std::string& trace, const std::string& metric,
                                                 std::int64_t value) {
    // Records the amount added by this call, not a running total.
    Record("IncrementTraceMetric", {{"trace", trace}, {"metric", metric}, {"value", value}});
}

void SimulatedAppAnalytics::CancelTrace(const std::string& trace) {
    Record("CancelTrace", {{"trace", trace}});
}

}  // namespace platform
