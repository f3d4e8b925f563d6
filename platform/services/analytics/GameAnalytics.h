#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/analytics/GameAnalyticsAdEvent.h"

namespace platform {

// Whether a resource event adds to the player's currency or takes from it.
enum class GAResourceFlow { Source, Sink };

NLOHMANN_JSON_SERIALIZE_ENUM(GAResourceFlow,
                             {{GAResourceFlow::Source, "Source"}, {GAResourceFlow::Sink, "Sink"}})

// Whether a progression event starts, completes or fails a level.
enum class GAProgressionStatus { Start, Complete, Fail };

NLOHMANN_JSON_SERIALIZE_ENUM(GAProgressionStatus, {{GAProgressionStatus::Start, "Start"},
                                                   {GAProgressionStatus::Complete, "Complete"},
                                                   {GAProgressionStatus::Fail, "Fail"}})

// The game-analytics service: ad, design, business and resource events, a custom dimension and named
// timers.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    // Starts the service.
    virtual void Initialize() = 0;
    // Sets the build text every later event carries.
    virtual void ConfigureBuild(const std::string& build) = 0;
    // Sets the first custom dimension (the application version).
    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    // Sends an ad event.
    virtual void NewAdEvent(const GameAnalyticsAdEvent& event) = 0;
    // Sends a design event ("a:b:c"), with a value when given.
    virtual void NewDesignEvent(const std::string& eventId, std::optional<double> value) = 0;
    // Sends a progression event of one to three parts (world, stage, state), with a score when given.
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& parts,
                                     std::optional<int> score) = 0;
    // Sends a purchase: amount in hundredths of `currency`.
    virtual void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
    // Sends a change of an in-game currency.
    virtual void NewResourceEvent(GAResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    // Starts (or restarts) the named timer.
    virtual void StartTimer(const std::string& timer) = 0;
    // Pauses the named timer.
    virtual void PauseTimer(const std::string& timer) = 0;
    // Resumes the named timer.
    virtual void ResumeTimer(const std::string& timer) = 0;
    // Stops the named timer and answers its running time in milliseconds (0 for an unknown timer).
    virtual std::int64_t StopTimer(const std::string& timer) = 0;
};

}  // namespace platform
