/*
 * Turns the ad callbacks of one ad kind into game-analytics ad events. Callbacks that depend on
 * the kind first check its switches, then all that report go through one sender, which writes the
 * debug line and adds the kind and SDK name. Failures pass through a second helper that adds the
 * no-ad reason. Derived classes supply the kind, the switches and, where they measure it, the show
 * duration.
 */
#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticsAdsEventHandler.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/DebugLogger.h"
#include "framework/analytics/Handlers/GameAnalytics/GameAnalyticHelper.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using platform::GAAdAction;

// The log name is kept as a pointer, not copied, so it must outlive the handler; a string literal
// does.
GameAnalyticsAdsEventHandler::GameAnalyticsAdsEventHandler(const char* logClass, platform::GAAdType type,
                                                           Reports reports)
    : logClass_(logClass), type_(type), reports_(reports) {}

void GameAnalyticsAdsEventHandler::Click(const std::string& adUnitId) {
    // A report that is switched off leaves no trace at all, not even the debug line, because the
    // check comes before the sender.
    if (reports_.click) {
        Send("Click", GAAdAction::Clicked, adUnitId);
    }
}

void GameAnalyticsAdsEventHandler::Loaded(const std::string& placement) {
    // Loads have no switch and are reported for every kind.
    Send("Loaded", GAAdAction::Loaded, placement);
}

void GameAnalyticsAdsEventHandler::Show(const std::string& placement) {
    if (reports_.show) {
        // The duration comes from the virtual hook, which runs only when shows are reported. The
        // default hook gives none, and the event then carries no duration.
        Send("Show", GAAdAction::Show, placement, ShowDuration(placement));
    }
}

void GameAnalyticsAdsEventHandler::Complete(const std::string& placement) {
    if (reports_.complete) {
        // A completion is reported as an earned reward, so this switch belongs to kinds that grant
        // one.
        Send("Complete", GAAdAction::RewardReceived, placement);
    }
}

void GameAnalyticsAdsEventHandler::FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) {
    // Failures to load, start and show share one action, so the event does not tell them apart;
    // only the debug line names the operation.
    SendFailure("FailedToLoad", placement, errorInfo);
}

void GameAnalyticsAdsEventHandler::FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) {
    SendFailure("FailedToStart", placement, errorInfo);
}

void GameAnalyticsAdsEventHandler::FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) {
    SendFailure("FailedToShow", placement, errorInfo);
}

void GameAnalyticsAdsEventHandler::FailedToComplete(const std::string& placement,
                                                    const ErrorInfo& errorInfo) {
    if (reports_.failedComplete) {
        SendFailure("FailedToComplete", placement, errorInfo);
    }
}

void GameAnalyticsAdsEventHandler::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    // No event is sent for revenue; the amount is written to the debug line only.
    DebugLogger::Log(logClass_, "RevenuePaid",
                     "adUnitId: " + adUnitId + ",  revenue: " + platform::Number::ToString(info.Revenue));
}

void GameAnalyticsAdsEventHandler::Send(const char* operation, GAAdAction action,
                                        const std::string& placement, std::optional<std::int64_t> durationMs,
                                        std::optional<platform::GAAdError> noAdReason) const {
    DebugLogger::Log(logClass_, operation, "placement: " + placement);
    // The fields are named in the order the event type declares them, which C++ requires of
    // designated initializers, so a new field must go in its declared place.
    platform::Services::Get<platform::GameAnalytics>().NewAdEvent(
        {.action = action,
         .type = type_,
         .sdkName = AnalyticsV2Settings::Load().AdsSdkName(),
         .placement = placement,
         .durationMs = durationMs,
         .noAdReason = noAdReason});
}

void GameAnalyticsAdsEventHandler::SendFailure(const char* operation, const std::string& placement,
                                               const ErrorInfo& errorInfo) const {
    // A failure has no duration, but the argument must be filled to reach the reason after it. A
    // MaxSdk error 509 is thus sent as FailedShow with NoFill.
    Send(operation, GAAdAction::FailedShow, placement, std::nullopt,
         GameAnalyticHelper::GetAdError(errorInfo));
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
