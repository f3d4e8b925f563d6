/*
 * Answers attribution calls from settings instead of a real SDK. Start and GetAdvertisingId
 * journal the call, read their values at once and hand them to Later for delivery after the
 * configured delay. Events and ad revenue are only journalled and get no answer.
 */
#include "platform/services/attribution/SimulatedAttribution.h"

#include <utility>

namespace platform {

SimulatedAttribution::SimulatedAttribution() : SimulatedService("Attribution") {}

void SimulatedAttribution::Start(const AttributionConfig& config,
                                 std::function<void(const AttributionInfo&)> onAttributionChanged) {
    Record("Start", config);
    const AttributionInfo info{
        .adid = Value("adid"), .network = Value("network"), .campaign = Value("campaign")};
    // The lambda holds its own copies of the info and the callback, because the locals are gone
    // when it runs.
    Later(Delay("attributionDelay"), "OnAttributionChanged", info,
          [info, onAttributionChanged = std::move(onAttributionChanged)] { onAttributionChanged(info); });
}

void SimulatedAttribution::GetAdvertisingId(std::function<void(const std::string&)> answer) {
    Record("GetAdvertisingId");
    const auto id = Setting<std::string>("advertisingId", "");
    Later(Delay("idDelay"), "OnAdvertisingId", {{"advertisingId", id}},
          [id, answer = std::move(answer)] { answer(id); });
}

void SimulatedAttribution::TrackEvent(const AttributionEvent& event) {
    Record("TrackEvent", event);
}

void SimulatedAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Record("TrackAdRevenue", revenue);
}

std::optional<std::string> SimulatedAttribution::Value(const char* key) const {
    // An unset key falls back to null, so it counts as absent; so does a value that is not text,
    // such as 5.
    const auto value = Setting<nlohmann::json>(std::string("attribution/") + key, nullptr);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

}  // namespace platform
