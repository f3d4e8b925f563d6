#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Orrivane::Core::AnalyticsV2 {

// Named performance traces of the app-analytics service's performance SDK, which only the Android build
// reaches. Elsewhere every operation only warns, so that callers never need to know the platform.
class FirebasePerformance {
public:
    // One named trace: whether the SDK gave one.
    struct Trace {
        bool isInitialized = false;
    };

    // Starts the named trace, made on its first start.
    static void StartTrace(const std::string& traceName);
    // Stops and sends the named trace and forgets it.
    static void StopTrace(const std::string& traceName);
    // Puts a text attribute on the named trace.
    static void PutAttribute(const std::string& traceName, const std::string& key, const std::string& value);
    // Drops the named trace unsent and forgets it.
    static void CancelTrace(const std::string& traceName);
    // Adds `value` to a metric of the named trace.
    static void IncrementMetric(const std::string& traceName, const std::string& metric_name,
                                std::int32_t value);

private:
    // A new trace object for `traceName`; initialised on Android only.
    static Trace CreateTrace(const std::string& traceName);
    // The started trace of that name, or nullptr after the does-not-exist warning.
    static Trace* Find(const std::string& traceName);

    static inline std::map<std::string, Trace> traceInstances;
};

}  // namespace Orrivane::Core::AnalyticsV2
