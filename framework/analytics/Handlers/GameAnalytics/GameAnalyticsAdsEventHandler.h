#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/analytics/Handlers/IAdsEventHandler.h"
#include "platform/services/analytics/GameAnalyticsAdEvent.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the reports of one ad kind: loads, failures (as failed shows with
// their no-ad reason) and, as the kind has them, clicks, shows and earned rewards. Revenue only writes its
// debug line.
class GameAnalyticsAdsEventHandler : public IAdsEventHandler {
public:
    // Which reports of the kind the service takes besides loads and the failures to load, start and show.
    struct Reports {
        bool click = false;
        bool show = false;
        bool complete = false;
        bool failedComplete = false;
    };

    void Click(const std::string& adUnitId) override;
    void Loaded(const std::string& placement) override;
    void Show(const std::string& placement) override;
    void Complete(const std::string& placement) override;
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override;
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override;
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override;
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

protected:
    // A handler of `type`, logging as `logClass`.
    GameAnalyticsAdsEventHandler(const char* logClass, platform::GAAdType type, Reports reports);
    // How long a shown ad was on screen, when the kind measures it.
    virtual std::optional<std::int64_t> ShowDuration(const std::string& /*placement*/) {
        return std::nullopt;
    }

private:
    // Writes the debug line of `operation` and sends the ad event.
    void Send(const char* operation, platform::GAAdAction action, const std::string& placement,
              std::optional<std::int64_t> durationMs = std::nullopt,
              std::optional<platform::GAAdError> noAdReason = std::nullopt) const;
    // A failure of `operation`, sent as a failed show.
    void SendFailure(const char* operation, const std::string& placement, const ErrorInfo& errorInfo) const;

    const char* logClass_;
    platform::GAAdType type_;
    Reports reports_;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
