/*
 * Turns records into JSON and sends them one of two ways: Log queues a single-record envelope with
 * the sender, while StackedLog adds to the stack, which offers a full batch to the same sender.
 * Both reach the shared state through Current, which builds it on demand. Release takes it away at
 * engine shutdown, and a later call would build a new one.
 */
#include "framework/analytics/Server/Logger.h"

#include <utility>

#include "framework/analytics/TelemetrySettings.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "platform/runtime/records/JsonRecord.h"
#include "platform/services/ServiceSettings.h"

namespace Orrivane::Analytics::Server {

// The sender keeps a reference to the stack, so State has to declare the stack first: it is then
// built before the sender and destroyed after it.
Logger::State::State(std::string url, std::string bundleId, double timeoutSeconds)
    : sender(std::move(url), std::move(bundleId), timeoutSeconds, stack) {}

void Logger::Log(const Model::IaaData& data) {
    StackedLog(ETableType::_iaa, platform::JsonRecord::Write(data));
}

void Logger::Log(const Model::IapData& data) {
    Log(ETableType::_iap, platform::JsonRecord::Write(data));
}

void Logger::Log(const Model::PfData& data) {
    Log(ETableType::_pf, platform::JsonRecord::Write(data));
}

void Logger::LogBigQuery(const nlohmann::ordered_json& data, bool immediately) {
    if (immediately) {
        Log(ETableType::_ga, DictionaryToJson(data));
    } else {
        StackedLog(ETableType::_ga, DictionaryToJson(data));
    }
}

std::string Logger::BundleID() {
    return platform::Application::identifier();
}

bool Logger::InService() {
    return Current().sender.InService();
}

void Logger::Log(ETableType table, std::string json) {
    Current().sender.Queue({.table = table, .records = {std::move(json)}, .stacked = false});
}

void Logger::StackedLog(ETableType table, const std::string& json) {
    State& state = Current();
    // Checked before stacking so that a table switched off does not pile up records that Queue
    // would refuse.
    if (json.empty() || !state.sender.IsEnabled(table)) {
        return;
    }
    state.stack.Push(table, json, [&](const std::vector<std::string>& records) {
        // The list is copied into the envelope because the stack clears its own once this answers
        // true.
        return state.sender.Queue({.table = table, .records = records, .stacked = true});
    });
}

std::string Logger::DictionaryToJson(const nlohmann::ordered_json& data) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data.items()) {
        // Only top-level nulls go: {"a":1,"b":null} becomes {"a":1}, while a null inside a nested
        // object stays.
        if (!value.is_null()) {
            object[key] = value;
        }
    }
    return object.dump();
}

Logger::State& Logger::Current() {
    const std::lock_guard lock(mutex_);
    if (!state_) {
        state_ =
            std::make_unique<State>(platform::ServiceSettings::Get<std::string>("endpoints/serverLog", ""),
                                    BundleID(), TelemetrySettings::Load()._serverLogTimeout);
        if (platform::Engine::HasCurrent()) {
            platform::Engine::Current().OnShutdown(Release);
        }
    }
    return *state_;
}

void Logger::Release() {
    std::unique_ptr<State> state;
    {
        const std::lock_guard lock(mutex_);
        // Only the swap needs the lock; Stop joins the sender thread, and doing that outside keeps
        // mutex_ free meanwhile.
        state.swap(state_);
    }
    if (state) {
        state->sender.Stop();
    }
}

}  // namespace Orrivane::Analytics::Server
