#pragma once

#include <map>
#include <string>

#include "platform/services/SimulatedService.h"
#include "platform/services/analytics/GameAnalytics.h"

namespace platform {

// The game-analytics service offline: events are journalled; timers run on unscaled time.
class SimulatedGameAnalytics : public GameAnalytics, private SimulatedService {
    // One named timer: seconds run before the current stretch, and the stretch's start (negative while
    // paused).
    struct Timer {
        double banked = 0.0;
        double since = -1.0;
    };

    std::map<std::string, Timer> timers_;

public:
    // Reads its settings from the current services.json.
    SimulatedGameAnalytics();

    // The GameAnalytics calls, simulated as above.
    void Initialize() override;
    void ConfigureBuild(const std::string& build) override;
    void SetCustomDimension01(const std::string& dimension) override;
    void NewAdEvent(const GameAnalyticsAdEvent& event) override;
    void NewDesignEvent(const std::string& eventId, std::optional<double> value) override;
    void NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& parts,
                             std::optional<int> score) override;
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
    void NewResourceEvent(GAResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void StartTimer(const std::string& timer) override;
    void PauseTimer(const std::string& timer) override;
    void ResumeTimer(const std::string& timer) override;
    std::int64_t StopTimer(const std::string& timer) override;

private:
    // Moves the running stretch of `timer` into its banked time; the timer is then paused.
    static void Bank(Timer& timer);
};

}  // namespace platform
