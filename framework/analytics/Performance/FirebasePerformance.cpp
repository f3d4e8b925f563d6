/*
 * Keeps a map of traces by name and forwards an operation to the app-analytics service only when
 * the name's entry is marked initialised. StartTrace creates the entry, and the platform decides
 * its mark at that moment. It must come first, because the other operations look the name up
 * through Find and do nothing but warn when it is absent. Stopping or cancelling removes the
 * entry, while attributes and metrics leave it in place.
 */
#include "framework/analytics/Performance/FirebasePerformance.h"

#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/AppAnalytics.h"

namespace Orrivane::Core::AnalyticsV2 {

namespace {

// Begins with a space because it is appended to a finished sentence.
constexpr const char* kNotInitialised = " Firebase Performance may not be initialized.";

platform::AppAnalytics& Analytics() {
    return platform::Services::Get<platform::AppAnalytics>();
}

void Warn(const std::string& text) {
    platform::Log::Warning(text);
}

}  // namespace

void FirebasePerformance::StartTrace(const std::string& traceName) {
    auto found = traceInstances.find(traceName);
    if (found == traceInstances.end()) {
        // The entry is kept even when it is not initialised, so later calls on it warn that the
        // operation failed, not that the trace does not exist.
        found = traceInstances.emplace(traceName, CreateTrace(traceName)).first;
    }
    if (!found->second.isInitialized) {
        Warn("Trace '" + traceName + "' could not be started." + kNotInitialised);
        return;
    }
    // Reached on a repeated start as well: a name still in the map reuses its entry, and the
    // service is asked to start it again.
    Analytics().StartTrace(traceName);
}

void FirebasePerformance::StopTrace(const std::string& traceName) {
    Trace* trace = Find(traceName);
    if (trace == nullptr) {
        return;
    }
    if (trace->isInitialized) {
        Analytics().StopTrace(traceName);
    } else {
        Warn("Trace '" + traceName + "' could not be stopped." + kNotInitialised);
    }
    // Runs in both cases, so a second stop of the same name gets the does-not-exist warning. It
    // has to come last, since erasing invalidates `trace`.
    traceInstances.erase(traceName);
}

void FirebasePerformance::PutAttribute(const std::string& traceName, const std::string& key,
                                       const std::string& value) {
    Trace* trace = Find(traceName);
    if (trace == nullptr) {
        return;
    }
    if (trace->isInitialized) {
        Analytics().PutTraceAttribute(traceName, key, value);
    } else {
        Warn("Trace '" + traceName + "' attribute (" + key + ": " + value + ") was not added." +
             kNotInitialised);
    }
}

void FirebasePerformance::CancelTrace(const std::string& traceName) {
    Trace* trace = Find(traceName);
    if (trace == nullptr) {
        return;
    }
    if (trace->isInitialized) {
        Analytics().CancelTrace(traceName);
    } else {
        Warn("Trace '" + traceName + "' could not be cancelled." + kNotInitialised);
    }
    traceInstances.erase(traceName);
}

void FirebasePerformance::IncrementMetric(const std::string& traceName, const std::string& metric_name,
                                          std::int32_t value) {
    Trace* trace = Find(traceName);
    if (trace == nullptr) {
        return;
    }
    if (trace->isInitialized) {
        Analytics().IncrementTraceMetric(traceName, metric_name, value);
    } else {
        Warn("Trace '" + traceName + "' metric " + metric_name + " was not incremented." + kNotInitialised);
    }
}

FirebasePerformance::Trace FirebasePerformance::CreateTrace(const std::string& traceName) {
    if (platform::Application::platform() != platform::RuntimePlatform::Android) {
        Warn("[FirebasePerformance] Performance monitoring is supported on Android only. Trace '" +
             traceName + "' is not created.");
        // The default value leaves isInitialized false, which is what keeps the other operations
        // away from the service.
        return {};
    }
    return {true};
}

FirebasePerformance::Trace* FirebasePerformance::Find(const std::string& traceName) {
    const auto found = traceInstances.find(traceName);
    if (found == traceInstances.end()) {
        Warn("Trace '" + traceName + "' does not exist.");
        return nullptr;
    }
    // Points into the map itself. Adding other traces does not move a std::map element, so the
    // pointer holds until this entry is erased.
    return &found->second;
}

}  // namespace Orrivane::Core::AnalyticsV2
