/*
 * Describes one ad event as a plain value and turns it into JSON, with the enums written as their
 * names instead of numbers. The event's to_json depends on the three enum tables for those names,
 * and leaves out the optional fields that are not set.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The game-analytics service's ad vocabulary.
enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };
enum class GAAdType { Banner, Interstitial, RewardedVideo };
enum class GAAdError { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

// Each enumerator needs its pair in these tables. The macro writes a value it cannot find as the
// first entry, so an action left out here would come out as "Clicked".
NLOHMANN_JSON_SERIALIZE_ENUM(GAAdAction, {{GAAdAction::Clicked, "Clicked"},
                                          {GAAdAction::Show, "Show"},
                                          {GAAdAction::FailedShow, "FailedShow"},
                                          {GAAdAction::RewardReceived, "RewardReceived"},
                                          {GAAdAction::Loaded, "Loaded"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GAAdType, {{GAAdType::Banner, "Banner"},
                                        {GAAdType::Interstitial, "Interstitial"},
                                        {GAAdType::RewardedVideo, "RewardedVideo"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GAAdError, {{GAAdError::Unknown, "Unknown"},
                                         {GAAdError::Offline, "Offline"},
                                         {GAAdError::NoFill, "NoFill"},
                                         {GAAdError::InternalError, "InternalError"},
                                         {GAAdError::InvalidRequest, "InvalidRequest"},
                                         {GAAdError::UnableToPrecache, "UnableToPrecache"}})

// One ad event of the game-analytics service, with a show's duration or a failure's reason.
struct GameAnalyticsAdEvent {
    GAAdAction action = GAAdAction::Show;
    GAAdType type = GAAdType::Interstitial;
    // The mediation SDK's name.
    std::string sdkName{};
    std::string placement{};
    // Milliseconds the ad was on screen.
    std::optional<std::int64_t> durationMs{};
    // Empty means there is no reason to report, which differs from Unknown: that one is a reason
    // and is written out.
    std::optional<GAAdError> noAdReason{};
};

inline void to_json(nlohmann::json& out, const GameAnalyticsAdEvent& event) {
    // This assignment replaces whatever `out` held, so it has to come before the optional keys are
    // added.
    out = {{"action", event.action},
           {"type", event.type},
           {"sdkName", event.sdkName},
           {"placement", event.placement}};
    // Tests whether a duration is present, not its value: a duration of 0 is still written as 0,
    // while an unset one leaves no key at all.
    if (event.durationMs) {
        out["durationMs"] = *event.durationMs;
    }
    if (event.noAdReason) {
        out["noAdReason"] = *event.noAdReason;
    }
}

}  // namespace platform
