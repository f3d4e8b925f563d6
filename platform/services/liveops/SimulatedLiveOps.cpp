/*
 * Plays the live-ops service by journalling each tracking call through Record and timing its
 * callbacks through Later. Start-up is a chain: Initialize leads to the library being ready, and
 * that leads to the remote configuration arriving. Until the last step, callbacks wait in a list
 * and value lookups answer with the caller's fallback.
 */
#include "platform/services/liveops/SimulatedLiveOps.h"

#include <utility>

namespace platform {

SimulatedLiveOps::SimulatedLiveOps() : SimulatedService("LiveOps") {}

void SimulatedLiveOps::Initialize() {
    Record("Initialize");
    initialized_ = true;
    Later(Delay("readyDelay"), "OnLibraryReady", {}, [this] {
        ready_ = true;
        // Timed from the moment the library is ready, so delays of 1 and 2 would bring the
        // configuration 3 after Initialize.
        Later(Delay("remoteConfigDelay"), "OnRemoteConfigsUpdated", {}, [this] {
            configArrived_ = true;
            // The list is emptied before the callbacks run. One that registers again does not
            // disturb the loop: the flag is already set, so it goes through Later.
            for (const auto& callback : std::exchange(waiting_, {})) {
                callback();
            }
        });
    });
}

void SimulatedLiveOps::RemoteConfigsUpdated(std::function<void()> callback) {
    Record("RemoteConfigsUpdated");
    if (configArrived_) {
        Later(0.0, "OnRemoteConfigsUpdated", {}, std::move(callback));
        return;
    }
    waiting_.push_back(std::move(callback));
}

std::string SimulatedLiveOps::GetRemoteConfigValue(const std::string& key, const std::string& fallback) {
    // The key is looked up beneath "remoteConfig", so "AB_TEST" reads "remoteConfig/AB_TEST".
    // Before the arrival even a configured key gives the fallback.
    const std::string value =
        configArrived_ ? Setting<std::string>("remoteConfig/" + key, fallback) : fallback;
    Record("GetRemoteConfigValue", {{"key", key}, {"value", value}});
    return value;
}

void SimulatedLiveOps::CustomEvent(const std::string& name, const Parameters& parameters) {
    // Starts as an object so that an event without parameters is journalled as {} and not null.
    // When a name occurs twice, the later value wins.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    Record("CustomEvent", {{"name", name}, {"parameters", std::move(values)}});
}

void SimulatedLiveOps::NewProgressionEvent(LiveOpsProgressionType type, const std::string& environment,
                                           const std::string& stage,
                                           const std::optional<std::string>& value) {
    nlohmann::json details = {{"type", type}, {"environment", environment}, {"stage", stage}};
    // Without a value the key is left out altogether; an empty text is still recorded.
    if (value) {
        details["value"] = *value;
    }
    Record("NewProgressionEvent", std::move(details));
}

void SimulatedLiveOps::TrackAdEvent(LiveOpsAdType type, const std::string& placement) {
    Record("TrackAdEvent", {{"type", type}, {"placement", placement}});
}

void SimulatedLiveOps::TrackInAppPurchase(const std::string& store, const std::string& currency, float amount,
                                          const std::string& itemId, const std::string& category) {
    Record("TrackInAppPurchase", {{"store", store},
                                  {"currency", currency},
                                  {"amount", amount},
                                  {"itemId", itemId},
                                  {"category", category}});
}

}  // namespace platform
